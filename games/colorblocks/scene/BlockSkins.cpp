// The shipped block skins; see BlockSkins.h.
#include "games/colorblocks/scene/BlockSkins.h"

#include "engine/anim/Animator.h"
#include "engine/ui/World.h"
#include "games/colorblocks/scene/CharacterManagerBlocks.h"
#include "games/colorblocks/scene/PentominoUnit.h"

namespace colorblocks {

using namespace engine;

// Builds the template object of each block skin from a stack of simple sprites. BuildSkinTemplate
// looks up the skin here by index, gets its layers from LayersOf by name, and creates one child
// object per layer, whose renderer it registers with the PentominoUnit on the root. The name is
// the only link between list and drawing, so an entry without its own branch in LayersOf is drawn
// as CLASSIC. The list is built on the first call and shared by reference afterwards.
const std::vector<SkinDesign>& ShippedSkins() {
    static const std::vector<SkinDesign> skins = {
        {"CLASSIC", 0, true},  {"JELLY", 100, false}, {"GEM", 150, false},  {"BUBBLE", 200, false},
        {"BRICK", 250, false}, {"PIXEL", 300, false}, {"STAR", 400, false},
    };
    return skins;
}

namespace {

constexpr float kCanvasPerUnit = 48;  // the scene's camera: 1 world unit = 48 canvas units

// One sprite of a skin, with size and offset in world units from the centre of the square. When
// follows is true, shade applies and own stays white; otherwise own is the fixed colour and shade
// stays 0.
struct Layer {
    SpritePtr sprite;
    Vector2 size;
    Vector2 at{0, 0};
    float rotation = 0;
    bool follows = true;
    float shade = 0;
    Color own = Color::white();
};

// The braces fill Layer by position, here and in Overlay, so a change to the order of its fields
// must be repeated in both.
Layer Follow(SpritePtr sprite, Vector2 size, float shade, Vector2 at = {0, 0}, float rotation = 0) {
    return {std::move(sprite), size, at, rotation, true, shade, Color::white()};
}

Layer Overlay(SpritePtr sprite, Vector2 size, Color own, Vector2 at = {0, 0}) {
    return {std::move(sprite), size, at, 0, false, 0, own};
}

SpritePtr Rounded(float worldRadius) {
    return Sprite::Rounded(worldRadius * kCanvasPerUnit);
}

std::vector<Layer> LayersOf(const std::string& name) {
    const float s = kSquareSide;
    const Color shine = Color(1, 1, 1, 0.35f);
    if (name == "JELLY") {
        return {
            Follow(Rounded(0.55f), {s, s}, -0.18f),
            Follow(Rounded(0.45f), {s - 0.2f, s - 0.2f}, 0.08f),
            Overlay(Sprite::MakeCircle(), {1.0f, 0.42f}, Color(1, 1, 1, 0.45f), {-0.18f, 0.5f}),
            Overlay(Sprite::MakeCircle(), {0.22f, 0.22f}, Color(1, 1, 1, 0.8f), {0.48f, 0.52f})};
    }
    if (name == "GEM") {
        // The larger turned square has a diagonal of about 1.22 * 1.414 = 1.73, so its corners
        // stay just inside the 1.84 base.
        return {Follow(Sprite::Rectangle(), {s, s}, -0.4f),
                Follow(Sprite::Rectangle(), {1.22f, 1.22f}, 0.05f, {0, 0}, 45),
                Follow(Sprite::Rectangle(), {0.62f, 0.62f}, 0.45f, {0, 0}, 45)};
    }
    if (name == "BUBBLE") {
        return {
            Follow(Sprite::MakeCircle(), {s, s}, 0),
            Follow(Sprite::MakeRing(0.14f), {s, s}, -0.35f),
            Overlay(Sprite::MakeCircle(), {0.42f, 0.42f}, Color(1, 1, 1, 0.75f), {-0.4f, 0.4f})};
    }
    if (name == "BRICK") {
        // The base shows through as mortar. The upper brick spans y 0.04 to 0.82 and the lower two
        // -0.82 to -0.04, which leaves a joint of 0.08; the gap between the lower two is also
        // 0.08.
        return {Follow(Sprite::Rectangle(), {s, s}, -0.45f),
                Follow(Rounded(0.06f), {1.68f, 0.78f}, 0.0f, {0, 0.43f}),
                Follow(Rounded(0.06f), {0.8f, 0.78f}, -0.1f, {-0.44f, -0.43f}),
                Follow(Rounded(0.06f), {0.8f, 0.78f}, -0.1f, {0.44f, -0.43f})};
    }
    if (name == "PIXEL") {
        // Four tiles of 0.8 centred at 0.44 from the middle reach from 0.04 to 0.84, leaving 0.08
        // between them and 0.08 of the base around the edge.
        return {Follow(Sprite::Rectangle(), {s, s}, -0.3f),
                Follow(Sprite::Rectangle(), {0.8f, 0.8f}, 0.3f, {-0.44f, 0.44f}),
                Follow(Sprite::Rectangle(), {0.8f, 0.8f}, 0.0f, {0.44f, 0.44f}),
                Follow(Sprite::Rectangle(), {0.8f, 0.8f}, 0.0f, {-0.44f, -0.44f}),
                Follow(Sprite::Rectangle(), {0.8f, 0.8f}, -0.15f, {0.44f, -0.44f})};
    }
    if (name == "STAR") {
        return {Follow(Rounded(0.36f), {s, s}, -0.2f),
                Follow(Rounded(0.3f), {s - 0.18f, s - 0.18f}, 0.0f),
                Overlay(Sprite::MakeIcon("star"), {1.3f, 1.3f}, Color(1, 1, 1, 0.9f))};
    }
    // CLASSIC: a bevelled tile with a soft light along its top.
    return {Follow(Rounded(0.36f), {s, s}, -0.28f),
            Follow(Rounded(0.3f), {s - 0.26f, s - 0.26f}, 0.0f),
            Overlay(Rounded(0.08f), {1.2f, 0.16f}, shine, {0, 0.58f})};
}

}  // namespace

GameObject* BuildSkinTemplate(int index, GameObject* parent) {
    // The index is used unchecked and must lie within the list.
    const SkinDesign& skin = ShippedSkins()[static_cast<size_t>(index)];
    GameObject* root = GameObject::Create("Skin" + skin.name, parent);
    auto* unit = root->AddComponent<PentominoUnit>();
    int layerIndex = 0;
    for (const Layer& layer : LayersOf(skin.name)) {
        GameObject* g = GameObject::Create("Layer" + std::to_string(layerIndex++), root);
        g->transform()->SetLocalPosition({layer.at.x, layer.at.y, 0});
        g->transform()->SetLocalRotation(layer.rotation);
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = layer.sprite;
        sr->size = layer.size;
        // A following layer starts white because its square's colour is not known yet; its shade
        // is handed to the unit together with the renderer.
        sr->color = layer.follows ? Color::white() : layer.own;
        unit->layers.push_back({sr, layer.follows, layer.shade, layer.own});
    }
    auto* info = root->AddComponent<CharacterBlocks>();
    // The listed names are already in upper case, the form CharacterBlocks::Awake produces, so the
    // preference key is the same whether Awake runs before or after this assignment.
    info->characterName = skin.name;
    info->price = skin.price;
    info->isFree = skin.isFree;
    info->characterSequenceNumber = index;
    auto* animator = root->AddComponent<Animator>();
    PentominoUnit::DefineAnimations(*animator);
    unit->animator = animator;
    // Done last, so the caller gets a fully wired object that is inactive.
    root->SetActive(false);
    return root;
}

}  // namespace colorblocks
