/*
 * Hands over queued events in arrival order, emptying the queue, then reports the close flag.
 */
#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

bool HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    while (!queue_.empty()) {
        out.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    return !closed;
}

}  // namespace engine
