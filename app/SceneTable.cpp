/*
 * Builds one scene list on first use and serves registration, warm-up and preparation by name from
 * it, so all three see the same entries in the same order.
 */
#include "app/SceneTable.h"

#include "hub/StartMenuScene.h"
#include "uifw/demo/UIDemo.h"

namespace tovani {

const SceneList& SceneTable() {
    static const SceneList table = [] {
        SceneList t = {{"CS_StartMenu", BuildStartMenuScene}};
        AppendGameScenes(t);
        // Not on the start menu: the screen framework's demonstration.
        t.push_back({"UIDemo", ::BuildUIDemoScene});
        return t;
    }();
    return table;
}

void WarmUpScenes() {
    for (const SceneEntry& e : SceneTable())
        if (e.warmUp) e.warmUp();
}

void RegisterAllScenes(engine::Engine& engine) {
    for (const SceneEntry& e : SceneTable()) engine.RegisterScene(e.name, e.build);
    // The table is static, so this callback can look names up long after registration returns. An
    // unknown name, or a scene without a prepare step, does nothing.
    SetScenePreparer([](const std::string& name) {
        for (const SceneEntry& e : SceneTable())
            if (e.name == name && e.prepare) e.prepare();
    });
}

}  // namespace tovani
