// Shared set-up for the hub's scene tests: the harness (with its own
// in-memory preference store and headless mixer) and a private data folder
// in a fresh temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/Alert.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataDir.h"
#include "engine/services/Prefs.h"
#include "engine/testing/Harness.h"

namespace hubtest {

class HubTest : public ::testing::Test {
  protected:
    HubTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tovani-hub-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::DataDir::SetRoot(dir_);
        engine::Analytics::ClearRecent();
        engine::Alert::Clear();
    }
    ~HubTest() override {
        engine::Alert::Clear();
        engine::DataDir::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

    engine::testing::Harness h;
    engine::Prefs& prefs = h.prefs();
    engine::AudioSystem& audio = h.audio();

  private:
    std::filesystem::path dir_;
    static inline int counter_ = 0;
};

}  // namespace hubtest
