// Usage analytics, kept on the device: each event is one JSON line
// {"time": "...Z", "event": name} appended to "analytics.jsonl" in the private
// data folder. Nothing is sent anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The file is started afresh (the old one kept as ".1") beyond this size.
    static constexpr long kMaxFileBytes = 1 << 20;
    static constexpr std::size_t kRecentCount = 64;

    static void Log(std::string_view name);

    // The names of the latest events of this run, oldest first.
    static std::vector<std::string> Recent();
    static void ClearRecent();
};

}  // namespace engine
