/*
 * Builds the canvas and top bar that a game scene starts from; the title-only top bar overload
 * wraps its text in a fresh design and hands it to the other overload, so both bars get their
 * sound switch and help in one place.
 */
#include "kit/GameSceneFrame.h"

#include "engine/ui/Canvas.h"
#include "kit/Widgets.h"

namespace tovani::kit {

engine::GameObject* BuildGameCanvas(const Theme& theme, const std::string& name,
                                    bool backgroundTakesTaps, int sortingOrder) {
    engine::GameObject* canvas = engine::Canvas::CreateRoot(name, sortingOrder);
    Dimmer("Background", canvas, theme.background)->raycastTarget = backgroundTakesTaps;
    return canvas;
}

TopBar BuildSoundTopBar(engine::GameObject* canvas, const Theme& theme, TopBarDesign design,
                        FirstLaunchTutorial* help) {
    // The design came by value, so these writes replace its sound and help without changing the
    // caller's copy.
    design.sound = PlaceSoundManagerMS();
    design.tutorial = help;
    return BuildTopBar(canvas, theme, design);
}

TopBar BuildSoundTopBar(engine::GameObject* canvas, const Theme& theme, std::string title,
                        FirstLaunchTutorial* help) {
    TopBarDesign design;
    design.title = std::move(title);
    return BuildSoundTopBar(canvas, theme, std::move(design), help);
}

}  // namespace tovani::kit
