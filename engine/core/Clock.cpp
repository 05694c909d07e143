/*
 * Turns the system clock into epoch seconds, local calendar dates and ticks. LocalToday and
 * SecondsUntilNextMidnight go through NowSeconds, so a pinned time reaches them too, while the
 * text conversions are handed to the base library.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::optional<int64_t> g_pinnedNow;
}  // namespace

int64_t Clock::NowSeconds() {
    // Read from an Update, the date may change the picture: no rest then.
    if (Engine* e = Engine::Current()) e->NoteTimeRead();
    if (g_pinnedNow) return *g_pinnedNow;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetNowForTests(std::optional<int64_t> seconds) {
    g_pinnedNow = seconds;
}

LocalDate Clock::LocalDateOf(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

LocalDate Clock::LocalToday() {
    return LocalDateOf(NowSeconds());
}

int64_t Clock::LocalMidnight(const LocalDate& d) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    // A negative flag makes mktime work out the offset for that very date.
    tm.tm_isdst = -1;  // let the C library decide summer time
    return static_cast<int64_t>(std::mktime(&tm));
}

int64_t Clock::SecondsUntilNextMidnight() {
    // Asking for the next date's own midnight, not adding 86400, keeps the result right on days of
    // 23 or 25 hours.
    return LocalMidnight(tovani::base::NextDay(LocalToday())) - NowSeconds();
}

std::string Clock::FormatYyyyMmDd(const LocalDate& d) {
    return tovani::base::FormatYyyyMmDd(d);
}

std::optional<LocalDate> Clock::ParseYyyyMmDd(std::string_view text) {
    return tovani::base::ParseYyyyMmDd(text);
}

int64_t Clock::Ticks() {
    constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks
    using namespace std::chrono;
    // One second is 10,000,000 ticks, so a time pinned at 2 gives the epoch's ticks plus
    // 20,000,000.
    if (g_pinnedNow) return kEpochTicks + *g_pinnedNow * 10000000LL;
    return kEpochTicks +
           duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

}  // namespace engine
