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
    frontend_test::AllocationCounter count;
    h.Step(10);
    EXPECT_EQ(count.value(), 0);
}

}  // namespace
