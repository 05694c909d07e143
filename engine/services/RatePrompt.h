// When to ask the player to rate the app. The panel that asks is drawn by the
// UI; this class decides whether it appears and what each answer does. Its
// counters live in the preference store under keys starting "tovani.rate.".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AppSettings;

enum class RateChoice { Rate, Later, Never };

class RatePrompt {
  public:
    static constexpr const char* kLaunchesKey = "tovani.rate.launches";
    static constexpr const char* kFirstDayKey = "tovani.rate.firstDay";  // days since 1970, UTC
    static constexpr const char* kDoneKey = "tovani.rate.done";          // 1 after Rate or Never

    // Seconds since 1970 (UTC); tests give their own clock.
    using Clock = std::function<std::int64_t()>;

    RatePrompt(int launchesBefore, int daysBefore, std::string ratingUrl, Clock clock = {});
    explicit RatePrompt(const AppSettings& settings, Clock clock = {});

    // Once per run, at start: counts the launch and notes the first day.
    void RegisterLaunch();

    // True when the prompt may appear now: not finished for good, not shown
    // in this run yet, at least N launches and D days since the first launch.
    bool ShouldShow() const;
    // Shows the prompt if ShouldShow(); returns whether it did.
    bool TryShow();
    // Shows the prompt now, whatever the conditions.
    void Force();
    bool IsShowing() const { return showing_; }
    // False when no rating address is set up: the prompt never asks by
    // itself then, and Rate explains instead of opening nothing.
    bool HasAddress() const { return !ratingUrl_.empty(); }

    // The player's answer. Rate opens the rating address (or says that none
    // is set up); Rate and Never end
    // the prompting for good; Later starts the waiting over from now.
    void Choose(RateChoice choice);

    // The prompt of this run (one per process, so "once per run" holds across
    // scene loads). Uses Prefs::Current() and AppSettings::Current().
    static RatePrompt& Current();
    static void SetCurrent(RatePrompt* prompt);

  private:
    int Today() const;

    int launchesBefore_;
    int daysBefore_;
    std::string ratingUrl_;
    Clock clock_;
    bool launchCounted_ = false;
    bool shownThisRun_ = false;
    bool showing_ = false;
};

}  // namespace engine
