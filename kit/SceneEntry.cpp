// The hook through which a button asks for a scene to be prepared.
#include "kit/SceneEntry.h"

#include <utility>

namespace tovani {
namespace {
std::function<void(const std::string&)>& Preparer() {
    static std::function<void(const std::string&)> preparer;
    return preparer;
}
}  // namespace

void SetScenePreparer(std::function<void(const std::string&)> preparer) {
    Preparer() = std::move(preparer);
}

void PrepareScene(const std::string& name) {
    if (Preparer()) Preparer()(name);
}

}  // namespace tovani
