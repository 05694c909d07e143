// The online question set against an HTTP server on 127.0.0.1: a good set,
// a 404, a server slower than the quiz waits, a body over the size limit, a
// set with a question without a right answer, the cached copy when the
// server is down, and the old cache place beside the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/services/DataDir.h"
#include "tests/games/trivia/TriviaFixture.h"
#include "tests/services/TestServer.h"

namespace Orbet::testing {
namespace {

using services_test::Request;
using services_test::TestServer;

std::string OnlineSet() {
    auto text =
        engine::ReadWholeFile(std::string(TOVANI_SOURCE_DIR) + "/tests/games/trivia/OnlineSet.xml");
    return text ? *text : std::string();
}

constexpr const char* kNoCorrect =
    "<data-set><record><Question>Which is right?</Question><Answers>"
    "<Answer1 correct=\"false\">No</Answer1><Answer2>Nor this</Answer2></Answers>"
    "<Bonus>100</Bonus><Time>5</Time></record></data-set>";

// Twelve questions in six bonus levels: more than one game's ten.
std::string TwelveSet() {
    std::string xml = "<data-set>";
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        xml += "<record><Question>Which number is " + n +
               "?</Question><Answers>"
               "<Answer1 correct=\"true\">" +
               n +
               "</Answer1>"
               "<Answer2 correct=\"false\">" +
               std::to_string(i + 20) +
               "</Answer2></Answers>"
               "<Bonus>" +
               std::to_string(100 * (1 + i / 2)) + "</Bonus><Time>15</Time></record>";
    }
    return xml + "</data-set>";
}
constexpr const char* kCachedSet =
    "<data-set><record><Question>Saved question?</Question><Answers>"
    "<Answer1 correct=\"true\">Yes</Answer1><Answer2>No</Answer2></Answers>"
    "<Bonus>100</Bonus><Time>5</Time></record></data-set>";

void Handle(int fd, const Request& req, const std::atomic<bool>& stopping) {
    if (req.path == "/twelve") {
        TestServer::Respond(fd, 200, TwelveSet());
    } else if (req.path == "/good") {
        TestServer::Respond(fd, 200, OnlineSet());
    } else if (req.path == "/slow") {
        // Longer than the quiz waits in these tests, far below the client's limit.
        for (int i = 0; i < 40 && !stopping; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        TestServer::Respond(fd, 200, OnlineSet());
    } else if (req.path == "/huge") {
        const size_t total = 6u << 20;
        TestServer::Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(total) + "\r\n\r\n");
        const std::string chunk(64 * 1024, 'x');
        for (size_t sent = 0; sent < total && !stopping; sent += chunk.size())
            if (!TestServer::Send(fd, chunk)) break;
    } else if (req.path == "/nocorrect") {
        TestServer::Respond(fd, 200, kNoCorrect);
    } else {
        TestServer::Respond(fd, 404, "not here");
    }
}

struct Online {
    explicit Online(const std::string& url) : t(5, Settings(url)) {}
    static engine::AppSettings Settings(const std::string& url) {
        engine::AppSettings s;
        s.questionSetUrl = url;
        return s;
    }
    // Frames of game time with a little real time each, so the server's
    // answer can arrive while the quiz waits.
    void Run(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            t.h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Start() {
        ASSERT_TRUE(t.Load());
        ASSERT_TRUE(t.h.TapObject("ShowCategories"));
        t.h.Step(2);
        ASSERT_TRUE(t.h.TapObject("Online quiz"));
        Run(3.5);  // the loader's wait is 3 seconds
    }
    std::string PanelText() { return t.h.TextOf("GameUI/xmlLoadErrorCanvas/Card/Text"); }
    bool PanelShown() { return t.h.IsActive("GameUI/xmlLoadErrorCanvas"); }
    std::optional<std::string> Cache() { return engine::DataDir::ReadText("CS_Game.xml"); }
    TriviaGame t;
};

bool InOnlineSet(const std::string& question) {
    return !question.empty() && OnlineSet().find(question) != std::string::npos;
}

TEST(TriviaLoader, FailureTexts) {
    struct Case {
        const char* error;
        const char* shown;
    };
    const Case cases[] = {
        {"HTTP 404", "Question list can't be found (404)"},
        {"Host Not Found: Could not resolve host", "Internet connection problem"},
        {"Failed to download the question list: Timeout was reached",
         "Question list can't be found"},
        {"The question list is too large to download",
         "The question list is too large to download"},
    };
    for (const Case& c : cases) EXPECT_EQ(OrbDynamicXML::FailureText(c.error), c.shown) << c.error;
}

TEST(TriviaLoader, NoOnlineCategoryWithoutAnAddress) {
    TriviaGame t(6);
    ASSERT_TRUE(t.Load());
    ASSERT_TRUE(t.h.TapObject("ShowCategories"));
    t.h.Step(2);
    EXPECT_NE(t.h.Find("GameUI/CategoryScreen/CategoryGrid/Geography"), nullptr);
    EXPECT_EQ(t.h.Find("GameUI/CategoryScreen/CategoryGrid/Online quiz"), nullptr);
}

TEST(TriviaLoader, AGoodSetIsPlayedAndCached) {
    TestServer server(Handle);
    Online o(server.Url("/good"));
    o.Start();
    ASSERT_TRUE(o.t.rules().askingQuestion);
    EXPECT_EQ(o.t.rules().questions.size(), 6u);
    EXPECT_TRUE(InOnlineSet(o.t.rules().Current()->question));
    EXPECT_FALSE(o.PanelShown());
    auto cache = o.Cache();
    ASSERT_TRUE(cache.has_value());
    EXPECT_NE(cache->find("How many days are there in a leap year?"), std::string::npos);
    // The cache is inside the data folder, not beside it.
    EXPECT_EQ(OrbDynamicXML::OldCachePath(), engine::DataDir::Root().string() + "CS_Game.xml");
    EXPECT_FALSE(std::filesystem::exists(OrbDynamicXML::OldCachePath()));
}

// A downloaded set is played like a shipped one: ten questions with the
// counter, then victory with the right answers out of ten.
TEST(TriviaLoader, AnOnlineSetPlaysTenQuestionsWithItsCounter) {
    TestServer server(Handle);
    Online o(server.Url("/twelve"));
    o.Start();
    ASSERT_TRUE(o.t.rules().askingQuestion);
    ASSERT_EQ(o.t.rules().questions.size(), 12u);
    for (int q = 0; q < 10; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(o.t.rules().askingQuestion);
        EXPECT_EQ(o.t.Text("ProgressText"), std::to_string(q + 1) + "/10");
        ASSERT_TRUE(o.t.Answer(q != 4));
        if (o.t.rules().askingQuestion) ASSERT_TRUE(o.t.Answer(true));
        o.Run(1.2);  // no follow-ups here: the next question comes by itself
    }
    ASSERT_TRUE(o.t.Shown("victoryCanvas"));
    EXPECT_EQ(o.t.Text("TextProgress"), "10/10");
    EXPECT_EQ(o.t.h.TextOf("GameUI/ProgressObject/Tab10/Text"), "10");
    EXPECT_EQ(o.t.h.Find("GameUI/ProgressObject/Tab11"), nullptr);
}

TEST(TriviaLoader, FailuresAreReportedAndNothingIsCached) {
    struct Case {
        const char* path;
        std::string first;  // the first line the panel shows
    };
    const Case cases[] = {
        {"/missing", "Question list can't be found (404)"},
        {"/huge", "The question list is too large to download"},
        {"/nocorrect", "The question \"Which is right?\" has no correct answer"},
    };
    TestServer server(Handle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Online o(server.Url(c.path));
        o.Start();
        o.Run(1);
        EXPECT_TRUE(o.PanelShown());
        // Then the cached copy was tried: there is none.
        EXPECT_EQ(o.PanelText(), c.first + "\nQuestion list can't be found");
        EXPECT_FALSE(o.Cache().has_value());
        EXPECT_TRUE(o.t.rules().questions.empty());
        EXPECT_TRUE(o.t.Shown("emptyListCanvas"));  // nothing to play: said so
    }
}

TEST(TriviaLoader, PlainHttpToAnotherMachineIsRefused) {
    Online o("http://198.51.100.7/questions.xml");
    o.Start();
    EXPECT_TRUE(o.PanelShown());
    EXPECT_FALSE(o.PanelText().empty());
    EXPECT_FALSE(o.Cache().has_value());
}

TEST(TriviaLoader, ALateSetGoesToTheCacheAndTheNextGameOnly) {
    TestServer server(Handle);
    std::string url = server.Url("/slow");
    {
        Online o(url);
        o.Start();
        // The quiz stopped waiting with the list it had: none.
        EXPECT_TRUE(o.t.rules().questions.empty());
        EXPECT_TRUE(o.t.Shown("emptyListCanvas"));
        OrbDynamicXML* loader = o.t.game().loader.get();
        ASSERT_NE(loader, nullptr);
        for (int i = 0; i < 200 && loader->busy(); ++i) o.Run(0.05);
        ASSERT_FALSE(loader->busy());
        EXPECT_TRUE(o.t.rules().questions.empty());  // not swapped under the game
        EXPECT_TRUE(loader->HasLateSet());
        ASSERT_TRUE(o.Cache().has_value());
        EXPECT_NE(o.Cache()->find("Which month comes straight after March?"), std::string::npos);

        // The next game in the scene starts with it.
        o.t.game().StartGame();
        o.t.h.Find("GameUI/emptyListCanvas")->SetActive(false);
        o.Run(0.2);
        EXPECT_EQ(o.t.rules().questions.size(), 6u);
    }
}

TEST(TriviaLoader, AServerThatHangsLosesToAGoodCache) {
    TestServer server(Handle);
    Online o(server.Url("/slow"));
    ASSERT_TRUE(engine::DataDir::WriteText("CS_Game.xml", kCachedSet));
    o.Start();
    // The wait ended before the server answered: the saved set is played.
    ASSERT_TRUE(o.t.rules().askingQuestion);
    EXPECT_EQ(o.t.rules().Current()->question, "Saved question?");
    EXPECT_FALSE(o.t.Shown("emptyListCanvas"));
    // The download still lands, in the cache and the next game only.
    OrbDynamicXML* loader = o.t.game().loader.get();
    ASSERT_NE(loader, nullptr);
    for (int i = 0; i < 200 && loader->busy(); ++i) o.Run(0.05);
    EXPECT_TRUE(loader->HasLateSet());
    EXPECT_EQ(o.t.rules().Current()->question, "Saved question?");
    ASSERT_TRUE(o.Cache().has_value());
    EXPECT_NE(o.Cache()->find("Which month comes straight after March?"), std::string::npos);
}

TEST(TriviaLoader, TheCacheIsPlayedWhenTheServerIsDown) {
    std::string url;
    {
        TestServer gone(Handle);
        url = gone.Url("/good");
    }
    Online o(url);
    // A cache from an earlier run, in the data folder.
    ASSERT_TRUE(engine::DataDir::WriteText("CS_Game.xml", OnlineSet()));
    o.Start();
    ASSERT_TRUE(o.t.rules().askingQuestion);
    EXPECT_TRUE(InOnlineSet(o.t.rules().Current()->question));
    // The failure was written, and the panel hidden after the good read.
    EXPECT_EQ(o.PanelText(), "Question list can't be found");
    EXPECT_FALSE(o.PanelShown());
}

// No server and no saved copy: both failures read the same, said once.
TEST(TriviaLoader, AListThatCannotBeFoundIsSaidOnce) {
    std::string url;
    {
        TestServer gone(Handle);
        url = gone.Url("/good");
    }
    Online o(url);
    o.Start();
    EXPECT_TRUE(o.PanelShown());
    EXPECT_EQ(o.PanelText(), "Question list can't be found");
}

TEST(TriviaLoader, TheOldCachePlaceIsReadOnceAndMovedInside) {
    std::string url;
    {
        TestServer gone(Handle);
        url = gone.Url("/good");
    }
    Online o(url);
    // The data folder's path and the scene's name run together.
    const std::string old = engine::DataDir::Root().string() + "CS_Game.xml";
    ASSERT_TRUE(engine::WriteFileAtomic(old, OnlineSet()));
    o.Start();
    EXPECT_TRUE(o.t.rules().askingQuestion);
    ASSERT_TRUE(o.Cache().has_value());
    EXPECT_EQ(*o.Cache(), OnlineSet());
    std::filesystem::remove(old);
}

// The old place is outside the data folder, often in a shared one: a file
// there that others could have written, or a link, is not read.
TEST(TriviaLoader, AnOldCacheOthersCouldHavePlantedIsIgnored) {
    std::string url;
    {
        TestServer gone(Handle);
        url = gone.Url("/good");
    }
    for (const bool link : {false, true}) {
        Online o(url);
        const std::string old = engine::DataDir::Root().string() + "CS_Game.xml";
        const std::string real = engine::DataDir::Root().string() + "-planted.xml";
        ASSERT_TRUE(engine::WriteFileAtomic(link ? real : old, OnlineSet()));
        if (link) {
            std::filesystem::create_symlink(real, old);
        } else {
            std::filesystem::permissions(old, std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::add);
        }
        engine::LogCapture log;
        o.Start();
        EXPECT_TRUE(o.t.rules().questions.empty()) << link;
        EXPECT_FALSE(o.Cache().has_value()) << link;
        EXPECT_TRUE(log.Contains("not a private file of this user")) << link;
        std::filesystem::remove(old);
        std::filesystem::remove(real);
    }
}

TEST(TriviaLoader, ARefusedCacheIsNotPlayed) {
    std::string url;
    {
        TestServer gone(Handle);
        url = gone.Url("/good");
    }
    Online o(url);
    ASSERT_TRUE(engine::DataDir::WriteText("CS_Game.xml", kNoCorrect));
    o.Start();
    EXPECT_TRUE(o.t.rules().questions.empty());
    EXPECT_NE(o.PanelText().find("has no correct answer"), std::string::npos);
    // The player's file is left as it was.
    EXPECT_EQ(*o.Cache(), kNoCorrect);
}

}  // namespace
}  // namespace Orbet::testing
