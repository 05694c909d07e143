// In-app alerts: a queue of dialogs with a title, a message, a positive
// button and an optional neutral one. The UI draws the first pending alert
// and calls Press when a button is tapped.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct AlertButton {
    std::string label;
    std::function<void()> action;  // may be empty
};

struct AlertData {
    std::string title;
    std::string message;
    AlertButton positive;
    std::optional<AlertButton> neutral;
};

enum class AlertButtonKind { Positive, Neutral };

class Alert {
  public:
    // Queues an alert. An empty neutral label means no neutral button.
    static void Show(std::string title, std::string message, std::string positiveLabel,
                     std::function<void()> positiveAction = {}, std::string neutralLabel = {},
                     std::function<void()> neutralAction = {});
    static void Show(AlertData alert);

    // The alert on screen (the oldest queued), or nullptr.
    static const AlertData* Pending();
    static std::size_t PendingCount();

    // Takes the first alert off the queue, then runs the pressed button's
    // action (which may queue further alerts). Returns false, changing
    // nothing, when there is no alert or it has no such button.
    static bool Press(AlertButtonKind button);

    static void Clear();
};

}  // namespace engine
