/*
 * Decides when to ask for a rating and acts on the answer. RegisterLaunch keeps a launch count and
 * a first day in Prefs::Current(), ShouldShow compares both with the thresholds, and Choose either
 * stores a done mark that stops later prompts or restarts both counts. RegisterLaunch has to run
 * before TryShow, because without a stored first day nothing is shown. The shown and counted flags
 * live in the object, so they last only as long as it does.
 */
#include "engine/services/RatePrompt.h"

#include <ctime>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/Alert.h"
#include "engine/services/AppSettings.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Prefs.h"

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

RatePrompt* g_current = nullptr;

}  // namespace

RatePrompt::RatePrompt(int launchesBefore, int daysBefore, std::string ratingUrl, Clock clock)
    : launchesBefore_(launchesBefore),
      daysBefore_(daysBefore),
      ratingUrl_(std::move(ratingUrl)),
      clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

RatePrompt::RatePrompt(const AppSettings& settings, Clock clock)
    : RatePrompt(settings.ratePromptLaunches, settings.ratePromptDays, settings.ratingUrl,
                 std::move(clock)) {}

int RatePrompt::Today() const {
    std::int64_t seconds = clock_();
    // Rounds down on both sides of 1970, where plain division would round towards zero: -1 gives 0
    // - 1 = -1, and -86401 gives -1 - 1 = -2.
    std::int64_t day = seconds >= 0 ? seconds / kSecondsPerDay : (seconds + 1) / kSecondsPerDay - 1;
    return static_cast<int>(day);
}

void RatePrompt::RegisterLaunch() {
    if (launchCounted_) return;
    launchCounted_ = true;
    Prefs& prefs = Prefs::Current();
    if (!prefs.HasKey(kFirstDayKey)) prefs.SetInt(kFirstDayKey, Today());
    int launches = prefs.GetInt(kLaunchesKey, 0);
    // Stops at the largest int, since adding one more would overflow.
    if (launches < std::numeric_limits<int>::max()) prefs.SetInt(kLaunchesKey, launches + 1);
}

bool RatePrompt::ShouldShow() const {
    if (shownThisRun_) return false;
    Prefs& prefs = Prefs::Current();
    if (prefs.GetInt(kDoneKey, 0) != 0) return false;
    if (prefs.GetInt(kLaunchesKey, 0) < launchesBefore_) return false;
    // Without this, the default of 0 below would count the days since 1970 and pass nearly any
    // threshold.
    if (!prefs.HasKey(kFirstDayKey)) return false;
    return Today() - prefs.GetInt(kFirstDayKey, 0) >= daysBefore_;
}

bool RatePrompt::TryShow() {
    if (!HasAddress() || !ShouldShow()) return false;
    Force();
    return true;
}

// Skips every condition, the done mark included.
void RatePrompt::Force() {
    shownThisRun_ = true;
    showing_ = true;
}

void RatePrompt::Choose(RateChoice choice) {
    showing_ = false;
    Prefs& prefs = Prefs::Current();
    switch (choice) {
        case RateChoice::Rate:
            prefs.SetInt(kDoneKey, 1);
            if (HasAddress())
                OpenUrl(ratingUrl_);
            else
                Alert::Show(AppSettings::kNotSetUpTitle,
                            AppSettings::NotSetUpMessage("a page to rate it on", "ratingUrl"),
                            "OK");
            break;
        case RateChoice::Never:
            prefs.SetInt(kDoneKey, 1);
            break;
        case RateChoice::Later:
            // The launch threshold must be reached again from zero; the current run is not
            // recounted, as launchCounted_ stays set.
            prefs.SetInt(kLaunchesKey, 0);
            prefs.SetInt(kFirstDayKey, Today());
            break;
    }
}

RatePrompt& RatePrompt::Current() {
    if (g_current != nullptr) return *g_current;
    static std::unique_ptr<RatePrompt> fallback;
    if (!fallback) fallback = std::make_unique<RatePrompt>(AppSettings::Current());
    return *fallback;
}

void RatePrompt::SetCurrent(RatePrompt* prompt) {
    g_current = prompt;
}

}  // namespace engine
