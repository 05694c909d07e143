// Opening links: what is accepted, what is refused, and that the system path
// hands the address to xdg-open as one argument, without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/OpenUrl.h"
#include "tests/services/EnvVar.h"
#include "tests/services/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::OpenUrl;
using engine::SetUrlOpener;

namespace {

// Replaces the system opener with one that records each address and reports success, so these
// tests start no browser or mail program and can check exactly what got through.
class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The installed opener captures this fixture, so it has to go before the fixture is destroyed.
    // An empty function clears it.
    void TearDown() override { SetUrlOpener({}); }
    std::vector<std::string> opened;
};

const std::string kInvite =
    "mailto:?subject=Tovani&body=Hey%2C%20%0A%0ACheck%20out%20this%20new%20app%20I%20found%20"
    "called%20Tovani.%20%20It's%20a%20free%20collection%20of%20classic%20games.";

}  // namespace

TEST_F(OpenUrlTest, WebAndMailLinksAreOpenedAndLogged) {
    LogCapture cap;
    EXPECT_TRUE(OpenUrl("https://tovani.example/games"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(OpenUrl("HTTP://tovani.example/privacy?x=1#top"));
    EXPECT_TRUE(OpenUrl(kInvite));
    EXPECT_TRUE(OpenUrl("mailto:friend@mail.example"));
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "https://tovani.example/games");
    EXPECT_EQ(opened[2], kInvite);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[OpenUrl] Opening https://tovani.example/games"));
    // The mail body stays out of the log.
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[OpenUrl] Opening mailto:"));
    // Searches the whole capture, so the encoded body may not appear in any log line, at any
    // level.
    EXPECT_FALSE(cap.Contains("Check%20out"));
}

TEST_F(OpenUrlTest, OtherSchemesAndMalformedAddressesAreRefused) {
    for (const char* url :
         {"", "ftp://tovani.example/", "javascript:alert(1)", "file:///etc/passwd", "https://",
          "http://exa mple.example/", "https://tovani.example/\n", "mailto:", "tel:123",
          "-https://x.example", " https://tovani.example", "intent://x#Intent;end",
          "https://tovani.example/\xC3\xA9", "xdg-open"}) {
        SCOPED_TRACE(url);
        // A fresh capture for each address, so a refusal logged for an earlier one can't satisfy
        // the check.
        LogCapture cap;
        EXPECT_FALSE(OpenUrl(url));
        EXPECT_TRUE(cap.Contains("[OpenUrl] Refused to open"));
    }
    // Refusal has to come before the opener is called, not merely show in the result.
    EXPECT_TRUE(opened.empty());
}

TEST(OpenUrlSystem, HandsTheAddressToXdgOpenWithoutAShell) {
    services_test::TempDir dir;
    const auto record = dir / "opened.txt";
    const auto fake = dir / "xdg-open";
    {
        std::ofstream script(fake);
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".part'\n"
               << "mv '" << record.string() << ".part' '" << record.string() << "'\n";
    }
    // Without the execute bit the search through PATH would not run the script.
    chmod(fake.c_str(), 0755);
    // The temporary folder comes first so that the script is found before an installed xdg-open;
    // the rest of PATH stays because the script itself needs mv.
    std::string path =
        dir.Path().string() + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
    services_test::EnvVar env("PATH", path.c_str());

    // Characters a shell would act on must arrive untouched, as one argument.
    const std::string url = "https://tovani.example/a?x=1&y=$(touch%20pwned);z='q'";
    // With no opener set, OpenUrl takes the system path.
    SetUrlOpener({});
    ASSERT_TRUE(OpenUrl(url));
    // OpenUrl may return before the script has finished, so the test polls every 10 ms and gives
    // up after 5 seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto got = engine::ReadWholeFile(record);
    ASSERT_TRUE(got.has_value()) << "xdg-open was not started";
    // The 1 is the script's argument count: an address split into pieces would give a higher
    // number.
    EXPECT_EQ(*got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}
