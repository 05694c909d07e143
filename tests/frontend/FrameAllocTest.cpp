// A scene at rest costs no allocation per frame: layout groups, fitters,
// buttons and texts that do not change are laid out again without touching
// the heap.
#include <gtest/gtest.h>

#include "FrontendTestUtil.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

using namespace engine;
using engine::testing::Harness;

namespace {

TEST(FrameAllocTest, SteadyFramesWithLayoutGroupsDoNotAllocate) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* canvas = Canvas::CreateRoot("Canvas");
        auto* grid = GameObject::CreateUI("Grid", canvas);
        grid->transform()->Anchor({0.5f, 0.5f}, {0, 300}, {600, 600});
        grid->AddComponent<GridLayoutGroup>()->constraint =
            GridLayoutGroup::Constraint::FixedColumnCount;
        for (int i = 0; i < 9; ++i)
            GameObject::CreateUI(std::to_string(i), grid)->AddComponent<Image>();
        auto* list = GameObject::CreateUI("List", canvas);
        list->transform()->Anchor({0.5f, 0.5f}, {0, -300}, {600, 400});
        list->AddComponent<VerticalLayoutGroup>()->spacing = 10;
        list->AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 4; ++i) {
            auto* row = GameObject::CreateUI("Row" + std::to_string(i), list);
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            GameObject::CreateUI("Label", row)->AddComponent<Text>()->text = "row";
        }
    });
    ASSERT_TRUE(h.Load("S"));
    h.Step(5);
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    frontend_test::AllocationCounter count;
    h.Step(10);
    EXPECT_EQ(count.value(), 0);
}

}  // namespace

// A focused field waiting for the player shows a blinking caret without
// rebuilding its text on every frame.
TEST(FrameAllocTest, FocusedInputFieldDoesNotAllocateWhileWaiting) {
    Harness h;
    h.Register("S", [](Scene&) {
        auto* g = GameObject::CreateUI("Field", Canvas::CreateRoot("Canvas"));
        g->AddComponent<Image>();
        auto* field = g->AddComponent<InputField>();
        field->textComponent = GameObject::CreateUI("Text", g)->AddComponent<Text>();
    });
    ASSERT_TRUE(h.Load("S"));
    auto* field = FindObjectOfType<InputField>();
    field->SetText("a message longer than any small-string buffer");
    field->ActivateInputField();
    h.Step(5);
    const std::string& shown = field->textComponent->text;
    bool sawCaret = false, sawNone = false;
    if (!engine::testing::Counting())
        GTEST_SKIP() << "allocations are not counted under sanitizers";
    frontend_test::AllocationCounter count;
    for (int i = 0; i < 60; ++i) {  // a whole blink: the caret shows and hides again
        h.Step();
        (shown.back() == '|' ? sawCaret : sawNone) = true;
    }
    EXPECT_EQ(count.value(), 0);
    EXPECT_TRUE(sawCaret && sawNone);
}
