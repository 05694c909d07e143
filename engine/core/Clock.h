// Wall-clock dates and small text helpers the games need: the local date,
// local midnight, an exact "yyyyMMdd" reader, and natural-order name sorting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const LocalDate&) const = default;
};

class Clock {
  public:
    // Seconds since the Unix epoch, now (a test may pin it).
    static int64_t NowSeconds();
    static void SetNowForTests(std::optional<int64_t> seconds);
    // The local calendar date of a moment (default: now).
    static LocalDate LocalToday();
    static LocalDate LocalDateOf(int64_t epochSeconds);
    // The epoch seconds of the local midnight that starts the given date.
    static int64_t LocalMidnight(const LocalDate& date);
    // Seconds from now until the next local midnight.
    static int64_t SecondsUntilNextMidnight();
    // "yyyyMMdd" for a date, and its exact inverse: eight digits forming a real
    // calendar date, nothing else (no signs, spaces or trailing text).
    static std::string FormatYyyyMmDd(const LocalDate& date);
    static std::optional<LocalDate> ParseYyyyMmDd(std::string_view text);
    // .NET-style ticks (100 ns since 0001-01-01 UTC) of now.
    static int64_t Ticks();
};

// Compares names the way people sort them: runs of digits by their value
// ("item2" < "item10"), the rest by character.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace engine
