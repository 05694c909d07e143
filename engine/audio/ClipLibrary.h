// ClipLibrary: the app's sound effects and music loops, synthesized once
// and shared by name, so the app ships no sound files. Scene builders give
// players their clips from here:
//
//   soundManager->clickSound = ClipLibrary::Get("click");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
  public:
    // The shared library, made on first use and kept for the whole run.
    static const ClipLibrary& Effects();
    // A clip of the shared library by name; null (with a warning) for an
    // unknown name, which a player treats as nothing to play.
    static AudioClipPtr Get(std::string_view name);

    // Synthesizes every effect now (the shared library does this once).
    static ClipLibrary Build();

    AudioClipPtr Find(std::string_view name) const;
    const std::vector<AudioClipPtr>& clips() const { return clips_; }
    std::vector<std::string> Names() const;

  private:
    std::vector<AudioClipPtr> clips_;
};

}  // namespace engine
