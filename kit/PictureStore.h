// Content pictures (a game's level pictures, its cards). A 1200-pixel PNG
// takes tens of milliseconds to decode, more than a frame lasts, so a
// low-priority worker decodes them ahead (DrawAhead): a game asks for the
// pictures its scene opens with when its card is pressed (the second before
// the switch is enough), the scene for the others when it opens. The scene
// then takes each one ready, waiting only for a picture still being
// decoded. A picture not decoded ahead (or whose file changed since) is read
// by the scene itself. Pictures are let go once the player has left the
// scene that asked for them (SceneOpened).
//
// The pictures handed out are shared by every scene that opens them and are
// never written to.
#pragma once

#include <cstddef>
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
    // Called as each scene opens: lets go of the pictures nobody asked for
    // since the scene before it opened, so a game's pictures are freed once
    // the player has left it (the scene's own objects hold those still shown).
    static void SceneOpened();
    // Pictures held, decoded or being decoded.
    static size_t HeldCount();
};

}  // namespace tovani::kit
