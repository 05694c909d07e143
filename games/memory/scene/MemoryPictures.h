// The card pictures, decoded once per run. Two dozen PNGs take longer to
// decode than a frame lasts, so a low-priority worker decodes them ahead
// (DrawAhead) while the first scenes show; the scene then takes each one
// ready, waiting only for a picture still being decoded. A picture not
// decoded ahead (or whose file changed since) is read by the scene as before
// and kept for the next time the scene opens.
//
// The pictures handed out are shared by every scene that opens them and are
// never written to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace memory {

class MemoryPictures {
  public:
    // Starts decoding the named content pictures on a worker, in the order
    // given, skipping those asked for or read before; false if none was
    // left to decode. Call it on the main thread.
    static bool DrawAhead(const std::vector<std::string>& names);
    // The content picture by resource name, as sdl::LoadContentTexture reads
    // it (with its placeholder and log line when it does not load): the one
    // decoded ahead or kept when its file is unchanged, else read now (and
    // kept). Waits for a worker that is still decoding this picture.
    static std::shared_ptr<engine::Texture> Load(std::string_view name);
    // Whether every picture asked for is decoded (false if none was).
    static bool AheadReady();
};

}  // namespace memory
