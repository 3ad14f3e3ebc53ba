// Handles as slot and generation: a removed target's slot goes to the next target, and every
// handle to the removed one stays dead however often the slot is taken again; a pooled target
// used again is alive for new handles only.

#include "platform/base/ref.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(Handles, AHandleToARemovedObjectStaysDeadWhileItsSlotServesOthers) {
    World world;
    GameObject& gone = world.CreateObject("gone");
    const Ref<GameObject> old = gone;
    const Ref<GameObject> copy = old;
    const Lifeline oldLife = gone.lifeline();
    world.Destroy(gone);
    world.ServeRemovals();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldLife.alive());

    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < 5; ++i) {
        GameObject& next = world.CreateObject("next");
        EXPECT_EQ(next.lifeline().slot(), oldLife.slot()) << "the freed slot is taken again";
        later.emplace_back(next);
        EXPECT_TRUE(later.back());
        EXPECT_FALSE(old);
        EXPECT_FALSE(copy);
        EXPECT_FALSE(old == later.back());
        world.Destroy(next);
        world.ServeRemovals();
        EXPECT_FALSE(later.back());
    }
    EXPECT_EQ(old, Ref<GameObject>());
}

TEST(Handles, AHandleIsTheTargetAndASlotToCopyWithNothingOnTheHeap) {
    static_assert(sizeof(Ref<GameObject>) <= sizeof(void*) + 2 * sizeof(std::uint32_t));
    World world;
    GameObject& object = world.CreateObject("object");
    const std::size_t slots = LifelineTable::size();
    std::vector<Ref<GameObject>> copies(1000, Ref<GameObject>(object));
    EXPECT_EQ(LifelineTable::size(), slots);  // one slot for the target, none per handle
    for (const Ref<GameObject>& copy : copies) {
        ASSERT_EQ(copy.get(), &object);
    }
}

}  // namespace
