/*
 * Checks that a key serves one action at a time as keys are bound and swapped. Bind takes a key
 * from its former action and leaves that one with Key::Unknown, while Swap hands it the old key in
 * return and names the action it took from. Held and Pressed read an Input through these bindings.
 */
#include "platform/input/key_bindings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(KeyBindings, AKeyServesOneActionAndTheLetterKeysAimWhileNothingTakesThem) {
    KeyBindings keys;
    Input in;
    in.SetKey(Key::W, true);
    EXPECT_TRUE(keys.Held(in, Action::AimUp));  // W aims up beside the arrow key

    keys.Bind(Action::Fire, Key::Up);  // taken from aiming up, which keeps W
    EXPECT_EQ(keys.KeyOf(Action::AimUp), Key::Unknown);
    EXPECT_EQ(keys.ActionOf(Key::Up), Action::Fire);
    EXPECT_TRUE(keys.Held(in, Action::AimUp));

    keys.Bind(Action::Pause, Key::W);  // now W pauses and no longer aims
    EXPECT_FALSE(keys.Held(in, Action::AimUp));
    EXPECT_TRUE(keys.Held(in, Action::Pause));
    EXPECT_TRUE(keys.Pressed(in, Action::Pause));
    EXPECT_EQ(keys.KeyOf(Action::Pause), Key::W);

    // Binding Unknown clears Fire, so holding its former key Up no longer fires.
    keys.Bind(Action::Fire, Key::Unknown);
    in.SetKey(Key::Up, true);
    EXPECT_FALSE(keys.Held(in, Action::Fire));
    EXPECT_FALSE(keys == KeyBindings());
}

TEST(KeyBindings, ASwapGivesTheKeysFormerActionTheOldKeySoNoneIsLeftWithout) {
    KeyBindings keys;
    // Both keys are noted first, because the swap changes what KeyOf returns.
    const Key gun1 = keys.KeyOf(Action::Gun1);
    const Key gun2 = keys.KeyOf(Action::Gun2);
    EXPECT_EQ(keys.Swap(Action::Gun1, gun2), Action::Gun2);
    EXPECT_EQ(keys.KeyOf(Action::Gun1), gun2);
    EXPECT_EQ(keys.KeyOf(Action::Gun2), gun1);

    EXPECT_EQ(keys.Swap(Action::Fire, Key::F), std::nullopt) << "a free key: nothing to swap";
    EXPECT_EQ(keys.KeyOf(Action::Fire), Key::F);
    EXPECT_EQ(keys.Swap(Action::Fire, Key::F), std::nullopt) << "its own key";
    EXPECT_EQ(keys.KeyOf(Action::Fire), Key::F);

    keys.Bind(Action::Pause, Key::Unknown);
    // Fire holds F at this point and Pause has no key, so Fire ends up with none.
    EXPECT_EQ(keys.Swap(Action::Pause, Key::F), Action::Fire);
    EXPECT_EQ(keys.KeyOf(Action::Pause), Key::F);
    EXPECT_EQ(keys.KeyOf(Action::Fire), Key::Unknown) << "it had none to give";
}

}  // namespace
