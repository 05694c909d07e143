// Content pictures (a game's level pictures, its cards), decoded once per
// run. A 1200-pixel PNG takes tens of milliseconds to decode, more than a
// frame lasts, so a low-priority worker decodes them ahead (DrawAhead): a
// game's warm-up asks for the pictures its scene will open with while the
// first scenes show, the scene for the others when it opens. The scene then takes each one ready,
// waiting only for a picture still being decoded. A picture not decoded
// ahead (or whose file changed since) is read by the scene as before and
// kept for the next time the scene opens.
//
// The pictures handed out are shared by every scene that opens them and are
// never written to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace tovani::kit {

class PictureStore {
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

}  // namespace tovani::kit
