// The resume files of games in progress: a link that leads out of the data
// folder is neither read nor written through, and a damaged file is renamed,
// never deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/DataDir.h"
#include "engine/testing/Harness.h"
#include "kit/ResumeFile.h"

namespace tovani::kit {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a lost file shows up as a failed
// comparison.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ResumeFile, ALinkOutOfTheDataFolderIsNotFollowed) {
    engine::testing::Harness h;
    // A sibling whose name begins with the data folder's own: a check by plain string prefix would
    // take "d-x" to lie inside "d".
    const fs::path outside = h.dataDir().parent_path() / (h.dataDir().filename().string() + "-x");
    fs::create_directories(outside);
    const fs::path target = outside / "elsewhere.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is used.
    std::ofstream(target) << R"({"version":1})";
    fs::create_symlink(target, h.dataDir() / resume::kSudoku);

    EXPECT_FALSE(ReadResume(resume::kSudoku));
    // Version 2 differs from the target's 1, so a write through the link would show in the
    // comparison below.
    EXPECT_FALSE(WriteResume(resume::kSudoku, engine::Json{{"version", 2}}));
    ClearAllResumeFiles();
    EXPECT_EQ(Slurp(target), R"({"version":1})");
    EXPECT_TRUE(fs::is_symlink(h.dataDir() / resume::kSudoku));
    // Lies beside the data folder, not in it, so the test removes it itself.
    fs::remove_all(outside);
}

TEST(ResumeFile, DamageIsKeptUnderANewNameEachTime) {
    engine::testing::Harness h;
    // Each round's text is different: if two damaged files got the same name, one text would be
    // missing below.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::DataDir::WriteText(resume::kSliding, "not json " + std::to_string(i)));
        EXPECT_FALSE(ReadResume(resume::kSliding));
        EXPECT_FALSE(engine::DataDir::Exists(resume::kSliding));
    }
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(h.dataDir()))
        if (e.path().filename().string().starts_with(std::string(resume::kSliding) + ".damaged-"))
            kept.push_back(Slurp(e.path()));
    // The directory iterator gives no fixed order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"not json 0", "not json 1", "not json 2"}));
}

TEST(ResumeFile, NoFileIsNoGameAndNoLogLine) {
    engine::testing::Harness h;
    EXPECT_FALSE(ReadResume(resume::k2048Classic));
    EXPECT_FALSE(h.log().Contains("Resume"));
}

}  // namespace
}  // namespace tovani::kit
