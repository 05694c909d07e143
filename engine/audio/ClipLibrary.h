// ClipLibrary: the app's sound effects and music loops, synthesized once
// and shared by name, so the app ships no sound files. Scene builders give
// players their clips from here:
//
//   soundManager->clickSound = ClipLibrary::Get("click");
//
// While no audio device is open (headless runs, tests, a machine without
// sound) nothing can be heard, so Get synthesizes nothing: it hands out
// silent clips of the same names and lengths, which play, loop and end on
// the frame clock exactly as the real ones would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
  public:
    // The whole shared library (every clip made now if not made yet, device
    // or not), kept for the whole run; its clips are the ones Get returns
    // while a device is open.
    static const ClipLibrary& Effects();
    // A clip of the shared library by name, synthesized now if nobody has
    // asked for it before; with no device open, its silent stand-in (also
    // one per name) instead. Null (with a warning) for an unknown name,
    // which a player treats as nothing to play. Safe from any thread.
    static AudioClipPtr Get(std::string_view name);
    // Starts a worker thread that synthesizes every shared clip not made
    // yet but the music loops (made by Get, or ahead by a game about to
    // open); false if one was started before or no thread could be had.
    static bool SynthesizeInBackground();
    // Starts a worker that makes one clip (a music loop, for a game about to
    // open); false if it is made already, unknown, no device is open or no
    // thread could be had.
    static bool MakeInBackground(std::string_view name);
    // Whether the shared clip of that name has been made (by Get, Effects
    // or the worker); false for unknown names.
    static bool IsSynthesized(std::string_view name);

    // The audio system reports each output device it opens and closes;
    // Get synthesizes while at least one is open.
    static void DeviceOpened();
    static void DeviceClosed();
    static bool Audible();

    // Synthesizes every effect now (the shared library does this once).
    static ClipLibrary Build();

    AudioClipPtr Find(std::string_view name) const;
    const std::vector<AudioClipPtr>& clips() const { return clips_; }
    std::vector<std::string> Names() const;

  private:
    std::vector<AudioClipPtr> clips_;
};

}  // namespace engine
