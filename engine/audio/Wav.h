// Writes clips as 16-bit PCM WAV files, for listening to the synthesized
// effects outside the app and for checking them in tests.
#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace engine {

// Writes the clip (mono, its own sample rate) to `path`, replacing the file
// at once through a temporary file. Returns false and logs a warning when
// the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine
