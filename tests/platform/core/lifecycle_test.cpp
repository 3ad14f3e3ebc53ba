/*
 * Checks when a World creates, enables, starts, steps and removes components, and how objects and
 * components are then found. Recorders append "label.callback" entries to one shared journal, and
 * most of the ordering tests compare that journal with an exact list, so an extra or misplaced
 * callback fails as surely as a missing one. The fixture supplies a fresh World and an emptied
 * journal; a test drives the world with StepFrame and often clears the journal first, to look at
 * one frame alone. The later tests leave the journal aside and check handles, component searches
 * and tag searches.
 */
#include "recorder.h"

#include "platform/core/blueprint.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_core::Journal;
using testing_core::Recorder;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Lifecycle : public ::testing::Test {
protected:
    // The journal is not part of the fixture, so entries from an earlier test would otherwise
    // stand in front of this one's.
    void SetUp() override { Journal().clear(); }

    // The label prefixes the component's journal entries; two recorders in one test need different
    // labels to be told apart.
    Recorder& AddRecorder(GameObject& o, std::string label) {
        return o.AddComponent<Recorder>(std::move(label));
    }

    World world;
};

// Spawns a clone of `prototype` during its first frame step.
class Spawner : public Behaviour {
public:
    // Must be set before the first frame step, because OnFrame dereferences it unchecked.
    GameObject* prototype = nullptr;
    // Doubles as the flag that stops a second clone from being made in later frames.
    GameObject* spawned = nullptr;

protected:
    // The two entries bracket the Clone call, so whatever the clone does inside that call shows up
    // between them.
    void OnFrame() override {
        Journal().push_back("spawner.frame");
        if (!spawned) {
            spawned = world().Clone(*prototype, Vec3(0), Identity());
            Journal().push_back("spawner.cloned");
        }
    }
};

TEST_F(Lifecycle, NewObjectIsCreatedAndEnabledAtOnceAndStartedBeforeItsFirstFrame) {
    GameObject& o = world.CreateObject("o");
    AddRecorder(o, "a");
    // No step has run yet: both callbacks come from within AddComponent.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "a.enable"}));
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    // Start appears once, ahead of the first frame entry; the second step adds just frame and gui.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame",
                                                   "a.gui", "a.frame", "a.gui"}));
}

TEST_F(Lifecycle, CloneMadeDuringAFrameIsCreatedAtOnceAndStartsNextFrame) {
    GameObject& prototype = world.CreateObject("proto");
    AddRecorder(prototype, "c");
    GameObject& host = world.CreateObject("host");
    auto& spawner = host.AddComponent<Spawner>();
    spawner.prototype = &prototype;
    // Drops the original's own create and enable, which would look the same as the clone's.
    Journal().clear();
    world.StepFrame(kDt);
    // Original and clone share the label "c", so position tells them apart: c.create and c.enable
    // lie inside the spawner's bracket and belong to the clone. The check reads the first seven
    // entries and leaves open whether more follow.
    const std::vector<std::string> firstFrame = {
        "c.start", "c.frame", "spawner.frame", "c.create", "c.enable", "spawner.cloned", "c.gui"};
    // The original starts and updates; the clone is created and enabled inside the frame
    // step that made it, and gets no frame step until it has started.
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + 7), firstFrame);
    Journal().clear();
    world.StepFrame(kDt);
    // Here c.start is the clone's, as the original started a frame earlier. The first c.frame is
    // the original's and the second the clone's, which steps after the spawner. No spawner.cloned
    // appears, because spawned is already set.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.start", "c.frame", "spawner.frame", "c.frame",
                                                   "c.gui", "c.gui"}));
    EXPECT_EQ(spawner.spawned->name(), "proto(Clone)");
}

// Notes each fixed step in the journal.
class StepRecorder : public System {
public:
    void FixedStep(World&, float) override { Journal().push_back("physics"); }
};

TEST_F(Lifecycle, CloneMadeInAFrameStepStartsBeforeTheNextFramesPhysics) {
    world.AddSystem<StepRecorder>();
    GameObject& prototype = world.CreateObject("proto");
    // Keeping the prototype inactive until the spawner exists makes the spawner the first to be
    // enabled. The expected third entry is still c.frame, so frame steps do not simply follow the
    // order of enabling.
    prototype.SetActive(false);
    AddRecorder(prototype, "c");
    GameObject& host = world.CreateObject("host");
    auto& spawner = host.AddComponent<Spawner>();
    prototype.SetActive(true);
    spawner.prototype = &prototype;
    // This frame makes the clone; its entries are cleared so that the next frame can be read from
    // its first entry.
    world.StepFrame(0.02f);
    Journal().clear();
    world.StepFrame(0.02f);
    // The clone made in the last frame's step starts first; the original started long ago.
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + 3),
              (std::vector<std::string>{"c.start", "physics", "c.frame"}));
}

TEST_F(Lifecycle, EveryComponentOfANewTreeIsCreatedBeforeAnyIsEnabled) {
    // Adding components to blueprint objects writes nothing: the journal is not cleared before the
    // check, yet holds just the clone's four entries.
    auto blueprint = std::make_shared<Blueprint>("pair");
    GameObject& root = blueprint->AddObject("root");
    GameObject& child = blueprint->AddObject("child", &root);
    root.AddComponent<Recorder>("root");
    child.AddComponent<Recorder>("child");
    world.Clone(Template(blueprint), Vec3(0), Identity());
    // Two passes over the tree, parent before child in both. Finishing one object at a time would
    // give root.create, root.enable, child.create, child.enable.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.create", "child.create", "root.enable",
                                                   "child.enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoFrameOrGuiStep) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = AddRecorder(o, "a");
    world.StepFrame(kDt);
    Journal().clear();
    // Disabling reports at once, and the step after it adds nothing. Enabling again brings no
    // second a.start, since the component started in the first step.
    r.SetEnabled(false);
    world.StepFrame(kDt);
    r.SetEnabled(true);
    world.StepFrame(kDt);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.disable", "a.enable", "a.frame", "a.gui"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivationAndChildrenFollowTheParent) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child");
    // Hanging the child under an inactive parent is enough to make it inactive in the hierarchy;
    // SetActive is never called on the child itself.
    child.transform().SetParent(&parent.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    AddRecorder(child, "kid");
    // A component added to an inactive object gets no create callback, and stepping the world does
    // not bring one either.
    EXPECT_TRUE(Journal().empty());
    world.StepFrame(kDt);
    EXPECT_TRUE(Journal().empty());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // Create was held back until now and runs together with enable, inside SetActive.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"kid.create", "kid.enable"}));
    parent.SetActive(false);
    EXPECT_EQ(Journal().back(), "kid.disable");
}

TEST_F(Lifecycle, RemovalIsServedAfterTheRestOfTheTickAndHandlesReadNone) {
    GameObject& a = world.CreateObject("a");
    GameObject& child = world.CreateObject("a-child");
    child.transform().SetParent(&a.transform());
    Recorder& ra = AddRecorder(a, "a");
    AddRecorder(child, "child");
    Ref<GameObject> handle(a);
    Ref<Recorder> childRecorder = child.GetComponent<Recorder>();
    world.StepFrame(kDt);
    Journal().clear();

    // Destroy just notes the request. The object, its child and the reference ra stay usable until
    // the next step's tick ends.
    world.Destroy(a);
    EXPECT_TRUE(handle);  // still there until the end of the tick
    ra.Log("after-request");
    world.StepFrame(kDt);
    // Both handles read none, though removal was asked for the parent alone: the child and its
    // component go with it.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(world.objectCount(), 0u);
    // Gone before the frame's GUI steps, which see the simulation as the tick left it.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a.after-request", "a.frame", "child.frame", "a.disable",
                                        "child.disable", "a.remove", "child.remove"}));
}

TEST_F(Lifecycle, DelayedRemovalRunsOnGameTime) {
    GameObject& a = world.CreateObject("a");
    Ref<GameObject> handle(a);
    // Due after 0.5 s of game time. 29 steps of 1/60 s make about 0.483 s, so the object is still
    // there after the loop.
    world.Destroy(a, 0.5f);
    for (int i = 0; i < 29; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(handle);
    // With a time scale of 0, 100 further steps add no game time and the delay stands still.
    world.clock().SetTimeScale(0);
    for (int i = 0; i < 100; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(handle);
    world.clock().SetTimeScale(1);
    // Two steps bring the total to 31/60, about 0.517 s. Stopping at 30 would make the result hang
    // on how the float sum rounds against 0.5.
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    EXPECT_FALSE(handle);
}

struct Manager : Behaviour {
    // Static, so it outlives the world it points into. Being a Ref, it reads none after the object
    // is removed, where a plain pointer would dangle.
    static inline Ref<Manager> instance;
    void OnCreate() override { instance = this; }
};

// Leaves something behind when it is removed.
class Litterer : public Behaviour {
protected:
    // Makes the world's object list grow while that list is being emptied.
    void OnRemove() override { world().CreateObject("litter"); }
};

TEST_F(Lifecycle, SceneUnloadAlsoRemovesObjectsMadeDuringIt) {
    for (int i = 0; i < 40; ++i) {
        world.CreateObject("o").AddComponent<Litterer>();
    }
    // The 40 removals create 40 litter objects, so a single pass over the original objects would
    // leave some behind. Litter carries no Litterer, so the process ends.
    world.Clear();
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, StaticInstanceHandleReadsNoneOnceItsSceneObjectIsGone) {
    GameObject& first = world.CreateObject("first");
    first.AddComponent<Manager>();
    GameObject& second = world.CreateObject("second");
    second.AddComponent<Manager>();
    EXPECT_EQ(&Manager::instance->object(), &second);  // the newest wins
    world.Clear();
    EXPECT_FALSE(Manager::instance);
}

TEST_F(Lifecycle, ComponentsAreFoundOnTheObjectItsChildrenAndParents) {
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid");
    GameObject& leaf = world.CreateObject("leaf");
    mid.transform().SetParent(&root.transform());
    leaf.transform().SetParent(&mid.transform());
    Recorder& atLeaf = AddRecorder(leaf, "leaf");
    Recorder& atRoot = AddRecorder(root, "root");
    EXPECT_EQ(root.GetComponent<Recorder>(), &atRoot);
    // GetComponent looks at the object itself and not at its relatives.
    EXPECT_EQ(mid.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &atLeaf);
    EXPECT_EQ(mid.GetComponentInParent<Recorder>(), &atRoot);
    // The search includes the starting object: one recorder on root, one on leaf.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
    mid.SetActive(false);
    // Leaf is hidden because its ancestor mid is inactive, which leaves the one on root. Passing
    // true counts inactive objects too.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(true), &atLeaf);
}

TEST_F(Lifecycle, TagSearchSeesOnlyActiveObjectsInCreationOrder) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    // Tagged in the order c, a, b, so that a list kept in tagging order would fail the check
    // below.
    c.SetTag("Enemy");
    a.SetTag("Enemy");
    b.SetTag("Enemy");
    EXPECT_EQ(world.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&a, &b, &c}));
    b.SetActive(false);
    EXPECT_EQ(world.CountWithTag("Enemy"), 2);
    EXPECT_EQ(world.FindWithTag("Enemy"), &a);
    a.SetTag("Scene");
    EXPECT_EQ(world.FindWithTag("Enemy"), &c);
    world.Destroy(c);
    world.ServeRemovals();
    // None is left: a was retagged, b is inactive and c has been removed.
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

// Removals leave gaps that later searches, tag changes and the closing-up must all step over:
// a crowd removed out of order, one retagged back in, and the untagged counted apart.
TEST_F(Lifecycle, TagSearchKeepsCreationOrderThroughRemovalsAndRetagging) {
    // Seven of these pointers go stale once the removals are served; after that, just 0, 2, 3, 6
    // and 9 may be used.
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 12; ++i) {
        GameObject& o = world.CreateObject("e" + std::to_string(i));
        o.SetTag("Enemy");
        enemies.push_back(&o);
    }
    GameObject& plain = world.CreateObject("plain");
    for (int i : {1, 4, 5, 7, 8, 10, 11}) {  // more than half: the list closes up
        world.Destroy(*enemies[i]);
    }
    world.ServeRemovals();
    enemies[2]->SetTag("Scene");
    enemies[2]->SetTag("Enemy");  // back in, at its place by creation order
    const std::vector<GameObject*> left{enemies[0], enemies[2], enemies[3], enemies[6], enemies[9]};
    EXPECT_EQ(world.FindAllWithTag("Enemy"), left);
    EXPECT_EQ(world.CountWithTag("Enemy"), 5);
    world.Destroy(*enemies[0]);
    world.ServeRemovals();
    EXPECT_EQ(world.FindWithTag("Enemy"), enemies[2]);
    GameObject& late = world.CreateObject("late");
    late.SetTag("Enemy");
    EXPECT_EQ(world.FindAllWithTag("Enemy").back(), &late);

    // An object that was never given a tag is found under "Untagged".
    EXPECT_EQ(world.FindAllWithTag("Untagged"), (std::vector<GameObject*>{&plain}));
    EXPECT_EQ(world.FindWithTag("Untagged"), &plain);
    enemies[3]->SetTag("Untagged");
    EXPECT_EQ(world.CountWithTag("Untagged"), 2);
    // enemies[3] was created before plain, so on joining the untagged it comes first although it
    // was tagged last.
    EXPECT_EQ(world.FindWithTag("Untagged"), enemies[3]);
    EXPECT_EQ(world.CountWithTag("Nobody"), 0);
}

}  // namespace
