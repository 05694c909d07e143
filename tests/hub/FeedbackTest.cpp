// The feedback form: the fields posted in order to the configured address,
// the confirmation only on a 2xx answer, the fields kept after a failure,
// https required, the values kept out of the log, the keys of the form, and
// the notice in place of the form when no feedback address is set up.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/Url.h"
#include "hub/Send2Google.h"
#include "hub/StartMenuScene.h"
#include "tests/hub/FormServer.h"
#include "tests/hub/HubTest.h"

using namespace engine;
using namespace tovani;

namespace {

// Each test goes the same way: Open brings up the panel, Fill types into it, a tap on Send starts
// the post, and WaitForAlert runs frames until the answer has become an alert.
class FeedbackTest : public hubtest::HubTest {
  protected:
    // The address and the stored consent are in place before the scene loads, so whatever the
    // scene reads while it is built already sees them. It returns void because the ASSERT macros
    // leave the function with a plain return.
    void Open(const std::string& url) {
        settings.feedbackUrl = url;
        AppSettings::SetCurrent(settings);
        prefs.SetInt("TovaniConsent", 1);
        h.Register("CS_StartMenu", BuildStartMenuScene);
        ASSERT_TRUE(h.Load("CS_StartMenu"));
        ASSERT_TRUE(h.TapObject("SettingsMenuTovani"));
        ASSERT_TRUE(h.TapObject("openFeedbackPanel"));
        ASSERT_TRUE(h.IsActive("feedbackPanel"));
    }
    void Fill(const std::string& name, const std::string& mail, const std::string& phone) {
        // Only the first entry spells out std::pair; it fixes the list's element type as a C
        // string with a std::string, and the other two are converted to it.
        for (auto [field, text] :
             {std::pair{"username", name}, {"email", mail}, {"phone", phone}}) {
            // The tap has to come before Type, which is given text but no field name.
            ASSERT_TRUE(h.TapObject(field));
            h.Type(text);
        }
    }
    // Steps frames until an alert is up (the post runs in the background).
    bool WaitForAlert(double seconds = 5) {
        // The default of 5 allows 300 frames. HubTest polls the HTTP client from a frame hook, so
        // an answer is delivered only while frames are stepped.
        for (int i = 0; i < seconds * 60 && !Alert::Pending(); ++i) {
            h.Step();
            // Frames run faster than real time here, so each one gives the background post 2 ms;
            // 300 frames leave it at least 0.6 s.
            if (!Alert::Pending()) usleep(2000);
        }
        return Alert::Pending() != nullptr;
    }
    std::string FieldText(const char* name) {
        return h.Find(name)->GetComponent<InputField>()->text();
    }
};

TEST_F(FeedbackTest, PostsTheThreeFieldsInOrderAndConfirmsOnSuccess) {
    hubtest::FormServer server(200);
    Open(server.Url());
    Fill("Ada Lovelace", "ada@example.com", "+44 20 7946 0000");
    ASSERT_TRUE(h.TapObject("Send"));
    EXPECT_EQ(Alert::Pending(), nullptr);  // nothing is claimed before the answer
    ASSERT_TRUE(WaitForAlert());
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(server.Bodies().size(), 1u);
    // The device prefix and the phone number are joined before encoding, so the expected value
    // encodes them as one string.
    EXPECT_EQ(server.Bodies()[0],
              "entry.1479644366=" + UrlEncode("Ada Lovelace") +
                  "&entry.1840115437=" + UrlEncode("ada@example.com") +
                  "&entry.1891078045=" + UrlEncode("Device: ANDROID: +44 20 7946 0000"));
    EXPECT_EQ(Alert::Pending()->title, "FEEDBACK STATUS");
    EXPECT_EQ(Alert::Pending()->message, "Your message has been sent.  Thank you.");
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    EXPECT_FALSE(h.IsActive("feedbackPanel"));
    EXPECT_EQ(FieldText("username"), "Ada Lovelace");  // not cleared
    auto* form = FindObjectOfType<Send2Google>(true);
    EXPECT_EQ(form->Name, "Ada Lovelace");
    EXPECT_EQ(form->Email, "ada@example.com");
    EXPECT_EQ(form->Phone, "+44 20 7946 0000");
    // Both search words consist of characters that URL encoding leaves alone, so they would also
    // turn up in a logged request body, not just in a logged field.
    for (const LogLine& line : h.log().Lines()) {
        EXPECT_EQ(line.text.find("Ada"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("7946"), std::string::npos) << line.text;
    }
}

TEST_F(FeedbackTest, EmptyFieldsPostEmptyValues) {
    // 204 shows that success is the 2xx range and not 200 alone.
    hubtest::FormServer server(204);
    Open(server.Url());
    ASSERT_TRUE(h.TapObject("Send"));
    ASSERT_TRUE(WaitForAlert());
    ASSERT_EQ(server.Bodies().size(), 1u);
    // All three keys are posted even when nothing was typed, and the phone value still carries its
    // prefix with the trailing space.
    EXPECT_EQ(server.Bodies()[0], "entry.1479644366=&entry.1840115437=&entry.1891078045=" +
                                      UrlEncode("Device: ANDROID: "));
    EXPECT_EQ(Alert::Pending()->message, Send2Google::kSentMessage);
}

TEST_F(FeedbackTest, ServerErrorSaysTheMessageWasNotSentAndKeepsTheForm) {
    hubtest::FormServer server(500);
    Open(server.Url());
    Fill("Bob", "bob@example.com", "555");
    ASSERT_TRUE(h.TapObject("Send"));
    ASSERT_TRUE(WaitForAlert());
    // The request did arrive in full, so the failure message comes from the status alone.
    EXPECT_EQ(server.Bodies().size(), 1u);
    EXPECT_EQ(Alert::Pending()->title, "FEEDBACK STATUS");
    EXPECT_EQ(Alert::Pending()->message, Send2Google::kFailedMessage);
    ASSERT_TRUE(h.TapObject("AlertPositive"));
    EXPECT_TRUE(h.IsActive("feedbackPanel"));
    EXPECT_EQ(FieldText("username"), "Bob");
    EXPECT_EQ(FieldText("phone"), "555");

    // Trying again posts again.
    ASSERT_TRUE(h.TapObject("Send"));
    ASSERT_TRUE(WaitForAlert());
    // The count includes the first attempt: one post for each tap on Send.
    EXPECT_EQ(server.Bodies().size(), 2u);
}

TEST_F(FeedbackTest, PlainHttpToAnotherHostIsRefusedAndReportedAsNotSent) {
    Open("http://feedback.example/form");
    Fill("Carol", "c@example.com", "1");
    ASSERT_TRUE(h.TapObject("Send"));
    ASSERT_TRUE(WaitForAlert());
    EXPECT_EQ(Alert::Pending()->message, Send2Google::kFailedMessage);
    EXPECT_TRUE(h.IsActive("feedbackPanel"));
    EXPECT_FALSE(h.log().Contains("Carol"));
}

// The settings name no feedback address by default: the panel says so in
// place of the form, offers an e-mail link instead, and posts nothing.
TEST_F(FeedbackTest, WithoutAnAddressThePanelSaysSoAndOffersEmail) {
    hubtest::FormServer server(200);
    EXPECT_TRUE(AppSettings{}.feedbackUrl.empty());
    Open("");
    EXPECT_FALSE(h.IsActive("FeedbackForm"));
    EXPECT_FALSE(h.IsActive("username"));
    EXPECT_TRUE(h.IsActive("FeedbackNotSetUp"));
    EXPECT_EQ(h.TextOf("NotSetUpText"), Send2Google::kNotSetUpMessage);
    ASSERT_TRUE(h.TapObject("EmailInstead"));
    ASSERT_EQ(opened, std::vector<std::string>{Send2Google::kMailLink});
    EXPECT_TRUE(IsOpenableUrl(opened[0]));
    h.Key(KeyCode::Return);  // Return takes the offered link too
    EXPECT_EQ(opened.size(), 2u);

    // Called all the same, Send posts nothing and says why.
    FindObjectOfType<Send2Google>(true)->Send();
    ASSERT_TRUE(Alert::Pending());
    EXPECT_EQ(Alert::Pending()->message, Send2Google::kNotSetUpMessage);
    EXPECT_TRUE(h.log().Contains("No valid feedback address is configured"));
    h.StepSeconds(0.5);
    EXPECT_TRUE(server.Bodies().empty());
}

// Tab and Shift+Tab walk the three fields round; Return sends the form.
TEST_F(FeedbackTest, TabMovesBetweenTheFieldsAndReturnSends) {
    hubtest::FormServer server(200);
    Open(server.Url());
    auto focused = [&] {
        for (const char* name : {"username", "email", "phone"})
            if (h.Find(name)->GetComponent<InputField>()->isFocused()) return std::string(name);
        return std::string("none");
    };
    h.Key(KeyCode::Tab);
    EXPECT_EQ(focused(), "username");
    h.Type("Ann");
    h.Key(KeyCode::Tab);
    EXPECT_EQ(focused(), "email");
    h.Type("ann@example.com");
    h.Key(KeyCode::Tab);
    h.Type("12");
    h.Key(KeyCode::Tab);
    EXPECT_EQ(focused(), "username");
    auto shift = [&](InputEvent::Type type) {
        InputEvent e{type};
        e.key = KeyCode::LeftShift;
        h.backend().Push(e);
        h.Step();
    };
    shift(InputEvent::Type::KeyDown);
    h.Key(KeyCode::Tab);
    shift(InputEvent::Type::KeyUp);
    EXPECT_EQ(focused(), "phone");
    EXPECT_EQ(FieldText("username"), "Ann");
    EXPECT_EQ(FieldText("phone"), "12");

    h.Key(KeyCode::Return);
    ASSERT_TRUE(WaitForAlert());
    ASSERT_EQ(server.Bodies().size(), 1u);
    EXPECT_EQ(server.Bodies()[0],
              "entry.1479644366=Ann&entry.1840115437=" + UrlEncode("ann@example.com") +
                  "&entry.1891078045=" + UrlEncode("Device: ANDROID: 12"));
    // Return on the confirmation (once it is on screen) closes it and the
    // panel; it sends nothing more.
    h.Step();
    h.Key(KeyCode::Return);
    EXPECT_EQ(Alert::Pending(), nullptr);
    EXPECT_FALSE(h.IsActive("feedbackPanel"));
    h.StepSeconds(0.3);
    EXPECT_EQ(server.Bodies().size(), 1u);
}

TEST_F(FeedbackTest, CloseHidesThePanel) {
    // Send is never tapped, so this address is not contacted.
    Open("https://tovani.example/feedback");
    ASSERT_TRUE(h.TapObject("closeFeedbackPanel"));
    EXPECT_FALSE(h.IsActive("feedbackPanel"));
}

}  // namespace
