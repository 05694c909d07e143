// The engine's log: informational lines, warnings and errors. Lines go to
// standard error and to any capture that a test has installed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Standard-error echo; tests and the automation mode turn it off or on.
    static void SetEcho(bool echo);
    // Lowest level that is echoed to standard error (default Info).
    static void SetEchoLevel(LogLevel level);
};

// Collects every log line written while it lives. Captures nest: each one
// sees the lines written during its own lifetime.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;  // any line containing text
    bool Has(LogLevel level, std::string_view exact) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
