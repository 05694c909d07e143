// Object pools (both ways of keeping idle objects) and the per-type singleton.
#include <gtest/gtest.h>

#include "UifwFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "uifw/ObjectPool.h"
#include "uifw/SingletonComponent.h"

using namespace engine;
using tovani::uifw::ObjectPool;
using tovani::uifw::PooledObject;
using tovani::uifw::SingletonComponent;

namespace {

class PoolTest : public uifw_test::ManualClockTest {
  protected:
    void SetUp() override {
        LoadScene([](Scene&) {
            auto* canvas = Canvas::CreateRoot("Canvas");
            auto* tile = GameObject::CreateUI("Tile", canvas);
            tile->AddComponent<Image>();
            tile->SetActive(false);  // templates are kept hidden in the scene
            GameObject::CreateUI("Board", canvas);
            GameObject::CreateUI("Shelf", canvas);
        });
        tile = h.Find("Tile");
        board = h.Find("Board");
        shelf = h.Find("Shelf");
    }
    GameObject* tile = nullptr;
    GameObject* board = nullptr;
    GameObject* shelf = nullptr;
};

TEST_F(PoolTest, HandsOutHiddenObjectsAndGrowsByOneWhenAllAreInUse) {
    ObjectPool pool(tile, 3, board);
    ASSERT_EQ(pool.instantiatedObjects.size(), 3u);
    for (auto& g : pool.instantiatedObjects) {
        EXPECT_FALSE(g->activeSelf());
        EXPECT_EQ(g->parent(), board);
    }
    GameObject* first = pool.GetObject();
    EXPECT_EQ(first, pool.instantiatedObjects[0].get());
    EXPECT_FALSE(first->activeSelf());   // the caller shows what it takes
    EXPECT_EQ(pool.GetObject(), first);  // still hidden, so handed out again
    for (auto& g : pool.instantiatedObjects) g->SetActive(true);

    GameObject* extra = pool.GetObject();
    ASSERT_EQ(pool.instantiatedObjects.size(), 4u);
    EXPECT_EQ(extra, pool.instantiatedObjects[3].get());
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(extra->parent(), board);

    pool.ReturnAllObjectsToPool();
    for (auto& g : pool.instantiatedObjects) EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_EQ(pool.instantiatedObjects.size(), 4u);
}

TEST_F(PoolTest, SkipsObjectsDestroyedBehindItsBack) {
    ObjectPool pool(tile, 2, board);
    Destroy(pool.instantiatedObjects[0].get());
    h.Step();
    EXPECT_EQ(pool.GetObject(), pool.instantiatedObjects[1].get());
}

TEST_F(PoolTest, ContainerPoolMovesObjectsInAndOut) {
    ObjectPool pool(tile, 2, board, ObjectPool::Mode::Container);
    GameObject* container = pool.container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name, "object_pool");
    EXPECT_EQ(container->parent(), board);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(container->childCount(), 2);
    for (auto& g : pool.instantiatedObjects)
        EXPECT_EQ(g->GetComponent<PooledObject>()->pool, &pool);

    GameObject* a = pool.GetObject(shelf);
    GameObject* b = pool.GetObject(shelf);
    EXPECT_EQ(a->parent(), shelf);
    EXPECT_EQ(container->childCount(), 0);
    GameObject* c = pool.GetObject(shelf);  // the container is empty: one more is made
    EXPECT_EQ(pool.instantiatedObjects.size(), 3u);
    EXPECT_EQ(c->parent(), shelf);

    ObjectPool::ReturnObjectToPool(b);
    EXPECT_EQ(b->parent(), container);
    EXPECT_EQ(pool.GetObject(board), b);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(container->childCount(), 3);
    (void)a;
}

TEST_F(PoolTest, ReturningAStrangerIsReported) {
    ObjectPool mine(tile, 1, board, ObjectPool::Mode::Container);
    ObjectPool other(tile, 1, shelf, ObjectPool::Mode::Container);
    GameObject* theirs = other.GetObject(board);

    ObjectPool::ReturnObjectToPool(shelf);
    EXPECT_TRUE(h.log().Has(LogLevel::Error, "[ObjectPool] This object is not part of any pool"));
    mine.ReturnObject(theirs);
    EXPECT_TRUE(
        h.log().Has(LogLevel::Error, "[ObjectPool] This object is not part of this object pool"));
    EXPECT_EQ(theirs->parent(), board);

    // Objects that outlive their pool are no longer part of any pool.
    GameObject* orphan = nullptr;
    {
        ObjectPool shortLived(tile, 1, board, ObjectPool::Mode::Container);
        orphan = shortLived.GetObject(shelf);
    }
    h.log().Clear();
    ObjectPool::ReturnObjectToPool(orphan);
    EXPECT_TRUE(h.log().Has(LogLevel::Error, "[ObjectPool] This object is not part of any pool"));
}

struct Registry : SingletonComponent<Registry> {};

TEST(SingletonTest, FirstInstanceRegistersAndDuplicatesAreReportedNotDestroyed) {
    engine::testing::Harness h;
    h.Register("S", [](Scene&) {});
    h.Load("S");
    EXPECT_FALSE(Registry::Exists());
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_TRUE(h.log().Has(LogLevel::Warning,
                            "[SingletonComponent] Returning null instance for component of type "
                            "Registry."));

    auto* first = GameObject::Create("First")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), first);
    auto* dup = GameObject::Create("Second")->AddComponent<Registry>();
    EXPECT_TRUE(h.log().Has(LogLevel::Warning,
                            "[SingletonComponent] Instance already set for type Registry"));
    EXPECT_EQ(Registry::Instance(), first);
    h.Step();
    EXPECT_FALSE(dup->IsDestroyPending());

    Destroy(first->gameObject());
    h.Step();
    EXPECT_FALSE(Registry::Exists());
    dup->SetInstance();  // the slot is free again
    EXPECT_EQ(Registry::Instance(), dup);
}

}  // namespace
