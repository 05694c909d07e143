/*
 * Keeps waiting alerts in one process-wide queue, first in, first out. Both forms of Show end in a
 * push at the back, Pending looks at the front, and Press removes the front before it runs the
 * chosen action. The queue has no lock, so calls must not overlap between threads.
 */
#include "engine/services/Alert.h"

#include <deque>

namespace engine {
namespace {

std::deque<AlertData>& Queue() {
    static std::deque<AlertData> queue;
    return queue;
}

}  // namespace

void Alert::Show(std::string title, std::string message, std::string positiveLabel,
                 std::function<void()> positiveAction, std::string neutralLabel,
                 std::function<void()> neutralAction) {
    AlertData a;
    a.title = std::move(title);
    a.message = std::move(message);
    a.positive = {std::move(positiveLabel), std::move(positiveAction)};
    // With an empty label the optional stays unset and the neutral action is dropped; Press then
    // refuses Neutral.
    if (!neutralLabel.empty())
        a.neutral = AlertButton{std::move(neutralLabel), std::move(neutralAction)};
    Show(std::move(a));
}

void Alert::Show(AlertData alert) {
    Queue().push_back(std::move(alert));
}

// The pointer leads into the queue: further Show calls leave it valid, but a successful Press or
// Clear destroys the alert behind it.
const AlertData* Alert::Pending() {
    return Queue().empty() ? nullptr : &Queue().front();
}

std::size_t Alert::PendingCount() {
    return Queue().size();
}

bool Alert::Press(AlertButtonKind button) {
    auto& queue = Queue();
    if (queue.empty()) return false;
    AlertData& front = queue.front();
    if (button == AlertButtonKind::Neutral && !front.neutral) return false;
    // Moved out first because pop_front destroys the alert that holds it. Running it after the pop
    // lets the action call Show or Press itself and meet the next alert at the front.
    std::function<void()> action = button == AlertButtonKind::Positive
                                       ? std::move(front.positive.action)
                                       : std::move(front.neutral->action);
    queue.pop_front();
    if (action) action();
    return true;
}

void Alert::Clear() {
    Queue().clear();
}

}  // namespace engine
