// Calls that can only be programming errors stop a debug or sanitizer build at once, with a
// message that names the broken rule; used correctly, the same calls go through.

#include "recorder.h"

#include "platform/base/assertion.h"
#include "platform/core/scene_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace engine;
using testing_core::Recorder;

namespace {

// A behaviour that changes the world's structure from its own frame step, which the world
// refuses while it steps.
class Meddler : public Behaviour {
public:
    // Called in each frame step of this behaviour, so it must be set before the world is stepped:
    // calling an empty std::function throws.
    std::function<void(World&)> act;

protected:
    void OnFrame() override { act(world()); }
};

// Runs act from inside a frame step of a world that also holds an object named "Other", for
// actions that need something to look up. The world steps one whole tick, and act is set before
// that.
void MeddleInAStep(World& world, std::function<void(World&)> act) {
    world.CreateObject("Other").AddComponent<Recorder>();
    world.CreateObject("Meddler").AddComponent<Meddler>().act = std::move(act);
    world.StepFrame(Clock::kTick);
}

// One forbidden call. It gets two worlds so that an object of one can be handed to the other. The
// message is searched for as a regular expression in the dying process's error output, and the
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Misuse {
    const char* name;
    std::function<void(World& home, World& other)> call;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would print the struct
// as raw bytes.
void PrintTo(const Misuse& misuse, std::ostream* out) {
    *out << misuse.name;
}

const Misuse kMisuses[] = {
    {"DestroyObjectOfAnotherWorld",
     [](World& home, World& other) { home.Destroy(other.CreateObject("Stranger")); },
     "Destroy of an object this world does not hold"},
    {"DestroyObjectLaterOfAnotherWorld",
     [](World& home, World& other) { home.Destroy(other.CreateObject("Stranger"), 2.0f); },
     "Destroy of an object this world does not hold"},
    {"DestroyComponentOfAnotherWorld",
     [](World& home, World& other) {
         home.Destroy(other.CreateObject("Stranger").AddComponent<Recorder>());
     },
     "Destroy of a component this world does not hold"},
    {"ReadThroughAnEmptyHandle",
     [](World&, World&) {
         Ref<GameObject> none;
         (void)none->name();
     },
     "handle read while empty"},
    {"DereferenceAnEmptyHandle",
     [](World&, World&) {
         Ref<GameObject> none;
         (void)(*none).name();
     },
     "handle read while empty"},
    {"DereferenceAHandleWhoseTargetWasRemoved",
     [](World& home, World&) {
         // Destroy alone would leave the target in place; ServeRemovals is what empties the
         // handle.
         Ref<GameObject> gone = home.CreateObject("Gone");
         home.Destroy(*gone);
         home.ServeRemovals();
         (void)(*gone).name();
     },
     "handle read while empty"},
    {"DereferenceAHandleWhoseSlotWasTakenByAnother",
     [](World& home, World&) {
         Ref<GameObject> gone = home.CreateObject("Gone");
         home.Destroy(*gone);
         home.ServeRemovals();
         // The handle must notice that its slot has a new owner, instead of quietly reading
         // "Next". The read through next has to succeed first, so the expected stop comes from
         // gone.
         const Ref<GameObject> next = home.CreateObject("Next");  // takes the freed slot
         (void)(*next).name();
         (void)(*gone).name();
     },
     "handle read while empty"},
    {"ClearTheWorldWhileItSteps",
     [](World& home, World&) { MeddleInAStep(home, [](World& w) { w.Clear(); }); },
     "Clear while the world steps"},
    {"ServeRemovalsWhileTheWorldSteps",
     [](World& home, World&) {
         // Asking for a removal within a step is allowed; it is serving it there that breaks the
         // rule.
         MeddleInAStep(home, [](World& w) {
             w.Destroy(*w.Find("Other"));
             w.ServeRemovals();
         });
     },
     "ServeRemovals while the world steps"},
    {"LoadASceneWhileTheWorldSteps",
     [](World& home, World&) { MeddleInAStep(home, [](World& w) { w.scenes().Load(0); }); },
     "a scene loaded while the world steps"},
    {"CloneObjectOfAnotherWorld",
     [](World& home, World& other) {
         home.Clone(other.CreateObject("Stranger"), Vec3(0), Quat(1, 0, 0, 0));
     },
     "Clone of an object this world does not hold"},
    {"ParentAcrossWorlds",
     [](World& home, World& other) {
         // Both objects are valid in their own worlds; the link between them is what gets refused.
         home.CreateObject("Child").transform().SetParent(
             &other.CreateObject("Parent").transform());
     },
     "SetParent to an object of another world"},
};

class MisuseTest : public ::testing::TestWithParam<Misuse> {
protected:
    void SetUp() override {
        // Without assertions the calls would not stop the program with these messages, so the
        // death test could not pass.
        if (!kAssertionsActive) {
            GTEST_SKIP() << "assertions are compiled out of this build";
        }
        // This style starts the test binary afresh for the dying process, instead of carrying on
        // from a bare fork, which is unreliable once other threads exist.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// Both worlds are built inside the death statement, so they live in the child process and the
// broken state never reaches the test run itself.
TEST_P(MisuseTest, StopsTheProgramNamingTheRule) {
    EXPECT_DEATH(
        {
            World home;
            World other;
            GetParam().call(home, other);
        },
        GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Calls, MisuseTest, ::testing::ValuesIn(kMisuses),
                         [](const ::testing::TestParamInfo<Misuse>& entry) {
                             return std::string(entry.param.name);
                         });

// Asked for the right way, the same changes are served as the tick ends.
TEST(CorrectUse, RemovalsAskedForInAStepAreServedAsTheTickEnds) {
    World world;
    GameObject& other = world.CreateObject("Other");
    const Ref<GameObject> otherRef = other;
    int steps = 0;
    world.CreateObject("Meddler").AddComponent<Meddler>().act = [&](World& w) {
        EXPECT_TRUE(w.stepping());
        // Asks for the removal once; after it has been served, a later step would find no "Other"
        // to dereference.
        if (++steps == 1) {
            w.Destroy(*w.Find("Other"));
            EXPECT_TRUE(otherRef);  // not yet
        }
    };
    EXPECT_FALSE(world.stepping());
    world.StepFrame(Clock::kTick);
    EXPECT_FALSE(world.stepping());
    EXPECT_FALSE(otherRef);
    // A frame of exactly one tick gives one frame step, so the removal was served in the same
    // StepFrame that asked for it.
    EXPECT_EQ(steps, 1);
}

// The same calls within one world are served as usual.
TEST(CorrectUse, TheSameCallsWithinOneWorldGoThrough) {
    World world;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child");
    child.transform().SetParent(&parent.transform());
    Ref<Recorder> recorder = child.AddComponent<Recorder>();
    EXPECT_EQ((*recorder).label, "r");
    // The recorder is asked to go twice, once by itself and once through its grandparent object.
    // Both requests are served together, and neither may trip an assertion.
    world.Destroy(*recorder);
    Ref<GameObject> parentRef = parent;
    world.Destroy(parent);
    world.ServeRemovals();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(parentRef);
    // Child was never destroyed by name; it goes because it hangs under parent.
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
