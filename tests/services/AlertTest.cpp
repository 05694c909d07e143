// The alert queue that the alert panel draws from.
#include <gtest/gtest.h>

#include "engine/services/Alert.h"

using engine::Alert;
using engine::AlertButtonKind;

namespace {

class AlertTest : public ::testing::Test {
  protected:
    void SetUp() override { Alert::Clear(); }
    void TearDown() override { Alert::Clear(); }
};

}  // namespace

TEST_F(AlertTest, PressRunsTheButtonsActionAndShowsTheNextAlert) {
    std::vector<std::string> ran;
    Alert::Show(
        "CLEAR SCORES", "WARNING: ...", "OK", [&] { ran.push_back("clear"); }, "Cancel");
    Alert::Show("EMAIL A FRIEND", "Thank you", "OK", [&] { ran.push_back("mail"); });
    ASSERT_EQ(Alert::PendingCount(), 2u);
    ASSERT_NE(Alert::Pending(), nullptr);
    EXPECT_EQ(Alert::Pending()->title, "CLEAR SCORES");
    ASSERT_TRUE(Alert::Pending()->neutral.has_value());
    EXPECT_EQ(Alert::Pending()->neutral->label, "Cancel");

    EXPECT_TRUE(Alert::Press(AlertButtonKind::Neutral));  // Cancel has no action
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Alert::Pending()->title, "EMAIL A FRIEND");
    EXPECT_FALSE(Alert::Pending()->neutral.has_value());
    EXPECT_FALSE(Alert::Press(AlertButtonKind::Neutral));  // no such button
    EXPECT_EQ(Alert::PendingCount(), 1u);
    EXPECT_TRUE(Alert::Press(AlertButtonKind::Positive));
    EXPECT_EQ(ran, std::vector<std::string>{"mail"});
    EXPECT_EQ(Alert::Pending(), nullptr);
    EXPECT_FALSE(Alert::Press(AlertButtonKind::Positive));
}

TEST_F(AlertTest, AnActionMayQueueAnotherAlert) {
    Alert::Show("FEEDBACK STATUS", "Your message has been sent.  Thank you.", "OK",
                [] { Alert::Show("SECOND", "", "OK"); });
    Alert::Show("THIRD", "", "OK");
    EXPECT_TRUE(Alert::Press(AlertButtonKind::Positive));
    ASSERT_EQ(Alert::PendingCount(), 2u);
    EXPECT_EQ(Alert::Pending()->title, "THIRD");
    Alert::Press(AlertButtonKind::Positive);
    EXPECT_EQ(Alert::Pending()->title, "SECOND");
}
