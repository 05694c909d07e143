#include "engine/core/Clock.h"

#include <cctype>
#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::optional<int64_t> g_pinnedNow;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysIn(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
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
    tm.tm_isdst = -1;  // let the C library decide summer time
    return static_cast<int64_t>(std::mktime(&tm));
}

int64_t Clock::SecondsUntilNextMidnight() {
    LocalDate today = LocalToday();
    LocalDate next = today;
    if (++next.day > DaysIn(next.year, next.month)) {
        next.day = 1;
        if (++next.month > 12) {
            next.month = 1;
            ++next.year;
        }
    }
    return LocalMidnight(next) - NowSeconds();
}

std::string Clock::FormatYyyyMmDd(const LocalDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
    return buf;
}

std::optional<LocalDate> Clock::ParseYyyyMmDd(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto num = [&](size_t from, size_t len) {
        int v = 0;
        for (size_t i = from; i < from + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    LocalDate d{num(0, 4), num(4, 2), num(6, 2)};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month))
        return std::nullopt;
    return d;
}

int64_t Clock::Ticks() {
    constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks
    using namespace std::chrono;
    if (g_pinnedNow) return kEpochTicks + *g_pinnedNow * 10000000LL;
    return kEpochTicks +
           duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

bool NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (std::isdigit(ca) && std::isdigit(cb)) {
            size_t si = i, sj = j;
            while (si < a.size() && a[si] == '0') ++si;
            while (sj < b.size() && b[sj] == '0') ++sj;
            size_t ei = si, ej = sj;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            if (ei - si != ej - sj) return ei - si < ej - sj;
            int cmp = a.substr(si, ei - si).compare(b.substr(sj, ej - sj));
            if (cmp != 0) return cmp < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

}  // namespace engine
