/*
 * Passes touches on a node to MainScript and shows the states of nodes and lines as colour fades.
 * A state is stored at once while its colour follows, so code that needs the state must read the
 * field and not the picture.
 */
#include "games/energylink/scene/VoltPieces.h"

#include <charconv>

#include "engine/anim/ValueTween.h"
#include "engine/core/GameObject.h"
#include "games/energylink/scene/EnergyPalette.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"

namespace energylink {

using namespace engine;

namespace {

// Starts from the colour the image has now, so a change in the middle of a fade goes on without a
// jump.
RoutineHandle FadeTo(Component& owner, RoutineHandle running, Image* image, Color to) {
    owner.StopCoroutine(running);
    if (!image) return {};
    Ref<Image> ref = image;
    return TweenColor(owner, image->color, to, kColourFadeSeconds, [ref](Color c) {
        if (Image* i = ref.get()) i->color = c;
    });
}

}  // namespace

int VoltNode::Number() const {
    const GameObject* p = gameObject()->parent();
    if (!p) return 0;
    const std::string& n = p->name;
    std::size_t us = n.find('_');
    if (us == std::string::npos) return 0;
    int k = 0;
    // Reading stops at the first character that is not a digit, so "node_12" and "node_12b" both
    // give 12. No digits or a number too large for int gives 0, as does a missing parent or
    // underscore.
    auto [ptr, ec] = std::from_chars(n.data() + us + 1, n.data() + n.size(), k);
    return ec == std::errc() ? k : 0;
}

void VoltNode::touchNode() {
    if (MainScript* m = GameData::getInstance().main.get()) m->OnNodeTouched(this);
}

void VoltNode::changeState(int newState) {
    // The state indexes the colour table, so a value outside 0 to 2 is dropped before anything
    // changes.
    if (newState < 0 || newState > 2) return;
    state = newState;
    fade_ = FadeTo(*this, fade_, GetComponent<Image>(), palette::kNodeColours[newState]);
}

void VoltLink::changeState(int newState) {
    if (newState < 0 || newState > 2) return;
    state = newState;
    fade_ = FadeTo(*this, fade_, GetComponent<Image>(), palette::kLinkColours[newState]);
}

}  // namespace energylink
