#include "app/SceneTable.h"

namespace tovani {

const std::vector<SceneEntry>& SceneTable() {
    static const std::vector<SceneEntry> table = {
        // Rows are added as the scenes are built: {"CS_StartMenu", BuildStartMenu}, ...
    };
    return table;
}

void RegisterAllScenes(engine::Engine& engine) {
    for (const SceneEntry& e : SceneTable()) engine.RegisterScene(e.name, e.build);
}

}  // namespace tovani
