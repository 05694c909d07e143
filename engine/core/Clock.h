// Wall-clock dates the games need: now, the local date, local midnight, and
// (through base/DateText.h) the "yyyyMMdd" text and natural-order sorting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateText.h"

namespace engine {

using tovani::base::LocalDate;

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

// Compares names the way people sort them ("item2" < "item10").
using tovani::base::NaturalLess;

}  // namespace engine
