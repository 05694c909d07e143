// Shared set-up for the hub's scene tests: the harness (with its own
// in-memory preference store, headless mixer and data folder), a rating
// prompt of the test's own, default settings, an empty alert queue, links
// caught instead of opened, and the HTTP client polled once per frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Alert.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppSettings.h"
#include "engine/services/Http.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Prefs.h"
#include "engine/services/RatePrompt.h"
#include "engine/testing/Harness.h"

namespace hubtest {

class HubTest : public ::testing::Test {
  protected:
    HubTest() {
        engine::AppSettings::SetCurrent(settings);
        engine::RatePrompt::SetCurrent(&rate);
        engine::Analytics::ClearRecent();
        engine::Alert::Clear();
        engine::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Http::SetCurrent(&http);
        h.engine().frameHooks.push_back([this] { http.Poll(); });
    }
    ~HubTest() override {
        engine::Alert::Clear();
        engine::SetUrlOpener({});
        engine::Http::SetCurrent(nullptr);
        engine::RatePrompt::SetCurrent(nullptr);
        engine::AppSettings::SetCurrent(engine::AppSettings{});
    }
    const std::filesystem::path& dir() const { return h.dataDir(); }

    engine::testing::Harness h;
    engine::Prefs& prefs = h.prefs();
    engine::AudioSystem& audio = h.audio();
    engine::AppSettings settings;
    // Never asks by itself: tests force it when they need it.
    engine::RatePrompt rate{1000, 1000, "https://tovani.example/rate", [] { return 0; }};
    engine::Http http;
    std::vector<std::string> opened;
};

}  // namespace hubtest
