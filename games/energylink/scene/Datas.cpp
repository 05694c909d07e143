#include "games/energylink/scene/Datas.h"

#include <chrono>
#include <future>
#include <mutex>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "games/energylink/rules/Progress.h"

namespace energylink {

CheckedLevels CheckedLevels::Check(std::string text) {
    CheckedLevels c;
    c.text = std::move(text);
    for (std::string_view line : SplitLevelFile(c.text)) c.lines.emplace_back(line);
    if (c.lines.size() != static_cast<std::size_t>(kTotalLevels))
        c.warnings.push_back("[Datas] The level file holds " + std::to_string(c.lines.size()) +
                             " lines, not " + std::to_string(kTotalLevels) + ".");
    c.levels.resize(kTotalLevels);
    for (int n = 0; n < kTotalLevels && n < static_cast<int>(c.lines.size()); ++n) {
        LevelRead r = ReadLevel(c.lines[n]);
        if (r.level)
            c.levels[n] = std::move(r.level);
        else
            c.warnings.push_back("[Datas] Level " + std::to_string(n + 1) + " is damaged (" +
                                 r.error + ") and stays locked.");
    }
    return c;
}

namespace {

using Checked = std::shared_ptr<const CheckedLevels>;

// The run-wide copy: the last text checked (by a scene or the worker) and
// its result, which a scene asking while the worker runs waits for.
struct Shared {
    std::mutex mutex;
    std::string text;
    std::shared_future<Checked> result;
    // The worker's own result, kept so that replacing `result` with another
    // text never waits for the worker (the last owner of an async result does).
    std::shared_future<Checked> ahead;
};

Shared& Run() {
    static Shared shared;
    return shared;
}

Checked CheckedFor(std::string text) {
    Shared& s = Run();
    std::shared_future<Checked> result;
    {
        std::lock_guard lock(s.mutex);
        if (!s.result.valid() || s.text != text) {
            std::promise<Checked> now;
            s.text = text;
            now.set_value(
                std::make_shared<const CheckedLevels>(CheckedLevels::Check(std::move(text))));
            s.result = now.get_future().share();
        }
        result = s.result;
    }
    return result.get();
}

}  // namespace

bool Datas::ReadAhead() {
    Shared& s = Run();
    std::lock_guard lock(s.mutex);
    if (s.ahead.valid() || s.result.valid()) return false;
    // The file is read here, on the caller's thread; only the check runs on
    // the worker, which touches nothing shared and logs nothing.
    std::optional<std::string> text = engine::Resources::LoadText(kShippedResource);
    if (!text) return false;  // the scene that needs it says so
    // The check touches nothing shared and logs nothing.
    auto checked = engine::StartInBackground([copy = *text]() mutable {
        return Checked(
            std::make_shared<const CheckedLevels>(CheckedLevels::Check(std::move(copy))));
    });
    if (!checked) return false;  // no thread to be had: the first scene checks it
    s.result = *checked;
    s.ahead = s.result;
    s.text = std::move(*text);
    return true;
}

bool Datas::IsChecked(const std::string& text) {
    Shared& s = Run();
    std::lock_guard lock(s.mutex);
    return s.result.valid() && s.text == text &&
           s.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Datas::Load() {
    loaded_ = true;
    checked_.reset();
    std::optional<std::string> text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Log::Error("[Datas] The level file " + resourceName +
                           " is missing; no level can be played.");
        return;
    }
    checked_ = CheckedFor(std::move(*text));
    for (const std::string& w : checked_->warnings) engine::Log::Warning(w);
}

const std::vector<std::string>& Datas::getData() {
    static const std::vector<std::string> kNone;
    if (!loaded_) Load();
    return checked_ ? checked_->lines : kNone;
}

const Level* Datas::level(int n) {
    if (!loaded_) Load();
    if (!checked_ || n < 0 || n >= static_cast<int>(checked_->levels.size()) ||
        !checked_->levels[n])
        return nullptr;
    return &*checked_->levels[n];
}

int NextPlayable(int level) {
    Datas* datas = Datas::Instance();
    if (!datas) return NextLevel(level);
    return NextPlayableLevel(level, [datas](int n) { return datas->IsPlayable(n); });
}

}  // namespace energylink
