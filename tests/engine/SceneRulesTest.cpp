/*
 * Checks the rules that scenes keep: the order of hooks, when objects and routines end, how scene
 * text is read, which object a click reaches, and what survives a scene change or a restart. The
 * Probe component and the handlers write what happens to them into a Diary service, and a test
 * compares the entries in order. Nothing moves between frames, so each test steps the runtime
 * itself, and the number of steps is part of what it checks.
 */
#include "engine/Runtime.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/View.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/Trigger.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Held as a service of the runtime, so each test begins with an empty one, and a restart drops it
// unless it is named.
struct Diary {
    std::vector<std::string> entries;
};

void note(std::string entry)
{
    service<Diary>().entries.push_back(std::move(entry));
}

// Empties the diary as it reads it, so each expectation sees only what happened since the one
// before.
std::vector<std::string> takeNotes()
{
    return std::exchange(service<Diary>().entries, {});
}

struct Probe final : Component {
    Ref<GameObject> friendObject;
    RoutineHandle handle;

    void describe(Fields& fields) override { fields("friend", friendObject); }
    void onCreated() override { note("created " + name()); }
    void onStart() override { note("started " + name()); }
    void onDestroyed() override { note("destroyed " + name()); }
    void ping() { note("ping " + name()); }

    // Writes a number a frame. On reaching stopAt it stops itself, but runs on to the next
    // co_await, so that number is still written; a negative stopAt lets it count on until
    // something else ends it.
    Routine count(int stopAt)
    {
        for (int i = 0;; ++i) {
            if (i == stopAt)
                handle.stop();
            note(std::to_string(i));
            co_await nextFrame();
        }
    }
};

class SceneRules : public testing::Test {
protected:
    // Static, because the runtime is built from it before the fixture is complete. Scene text can
    // use only the components added here.
    static RuntimeOptions options(const Path& folder)
    {
        ComponentTable table;
        table.add<Probe>();
        table.add<BoxCollider>();
        table.add<Clip>();
        table.add<ScrollArea>();
        table.add<Trigger>();
        table.add<TriggerBody>();
        table.add<UiItem>();
        return {.dataFolder = dataFolder(), .userFolder = folder, .components = table};
    }

    void enter(const std::string& objects)
    {
        SceneTree::get().enter(*SceneReader::read("<scene>" + objects + "</scene>", "test.xml"));
        // The creation hooks and starts of the new scene have run once this frame is over.
        runtime.step();
    }

    // Steps once and throws away the notes of creation and start, so a test sees only what it
    // causes itself.
    Probe& addProbe(std::string name)
    {
        Probe& probe = Scenes::create(std::move(name)).add<Probe>();
        runtime.step();
        takeNotes();
        return probe;
    }

    void step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            runtime.step();
    }

    // Presses, moves and releases in separate frames, as a hand would. With both points the same
    // it is a plain click. Points are given on the stage and turned into pixels, which is what
    // input events carry.
    void drag(Vec2 from, Vec2 to)
    {
        using enum InputEvent::Kind;
        Input::get().post({.kind = PointerMoved, .pixel = View::get().toPixels().apply(from)});
        Input::get().post({.kind = Pressed, .key = Key::MouseLeft});
        step(1);
        Input::get().post({.kind = PointerMoved, .pixel = View::get().toPixels().apply(to)});
        step(1);
        Input::get().post({.kind = Released, .key = Key::MouseLeft});
        step(1);
    }

    void noteClicks(std::initializer_list<std::string_view> names)
    {
        for (const auto name : names) {
            auto& item = Scenes::require(name).require<UiItem>();
            item.onClick.add(&item, [](UiItem& clicked) { note(clicked.name()); });
        }
    }

    TemporaryFolder folder;
    Runtime runtime{options(folder.path())};
};

TEST_F(SceneRules, EveryCreationHookComesBeforeAnyStartInTreeOrder)
{
    enter(R"(<object name="a"><Probe/><object name="b"><Probe/></object></object>
        <object name="late" active="false"><Probe/></object><object name="c"><Probe/></object>)");
    // A parent comes before its children and siblings follow in order, with all creations ahead of
    // the first start. The inactive object gets neither hook.
    EXPECT_THAT(takeNotes(), ElementsAre("created a", "created b", "created c", "started a", "started b", "started c"));

    // A search by name passes over inactive objects, while at reaches them. Activation runs the
    // creation hook at once; the start is missing below because no frame has been stepped yet.
    EXPECT_EQ(Scenes::find("late"), nullptr);
    Scenes::at("late")->setActive(true);
    EXPECT_THAT(takeNotes(), ElementsAre("created late"));
}

TEST_F(SceneRules, AnObjectDestroyedInItsOwnCallbackLastsTheFrame)
{
    const Ref<Probe> probe = addProbe("a");
    // The object can still be used after its own destroy and a second destroy changes nothing: the
    // ping is written and the destruction is noted once.
    probe->callAfter(0.01f, [probe] {
        probe->object().destroy();
        probe->object().destroy();
        probe->ping();
    });
    // Due after a second, which the 70 frames below run past, but it goes with the object and
    // leaves no second ping.
    probe->callAfter(1, &Probe::ping);
    step(70);
    EXPECT_THAT(takeNotes(), ElementsAre("ping a", "destroyed a"));
    EXPECT_FALSE(probe);
    // An empty reference throws when it is used, instead of reaching into freed memory.
    EXPECT_THROW(probe->ping(), GameError);
}

TEST_F(SceneRules, ARoutineStoppedFromInsideFinishesItsStep)
{
    Probe& probe = addProbe("a");
    probe.handle = probe.startRoutine(probe.count(2));
    // The first step runs inside startRoutine, before a frame has passed.
    EXPECT_THAT(takeNotes(), ElementsAre("0"));
    step(5);
    // The routine stops itself at 2 and still writes it, then no 3 follows in the frames left.
    EXPECT_THAT(takeNotes(), ElementsAre("1", "2"));
}

TEST_F(SceneRules, DeactivationEndsRoutinesButNotDelayedCalls)
{
    Probe& probe = addProbe("a");
    probe.startRoutine(probe.count(-1));
    probe.callAfter(0.2f, &Probe::ping);
    probe.object().setActive(false);
    // At 60 frames a second, 0.2 seconds are 12 frames: nothing happens in the first 11, and the
    // ping comes in the twelfth.
    step(11);
    EXPECT_THAT(takeNotes(), ElementsAre("0"));
    step(1);
    EXPECT_THAT(takeNotes(), ElementsAre("ping a"));

    // Activation does not bring the ended routine back; otherwise its numbers would be in the
    // notes at the end.
    probe.object().setActive(true);
    probe.callAfter(0.1f, &Probe::ping);
    probe.cancelCalls(&Probe::ping);
    step(20);
    EXPECT_THAT(takeNotes(), IsEmpty());
}

TEST_F(SceneRules, AnEventCallsASnapshotOfItsHandlersInOrder)
{
    Probe& first = addProbe("first");
    Probe& second = addProbe("second");
    Probe& late = addProbe("late");
    Event<int> event;
    // Changes the list while it is being called. The second probe is still called in this raise
    // and the late one is not; both changes show in the next raise.
    event.add(&first, [&] {
        event.remove(&second, &Probe::ping);
        event.addUnique(&late, &Probe::ping);
    });
    event.add(&first, &Probe::ping);
    event.add(&second, &Probe::ping);

    event.raise(1);
    EXPECT_THAT(takeNotes(), ElementsAre("ping first", "ping second"));
    event.raise(2);
    EXPECT_THAT(takeNotes(), ElementsAre("ping first", "ping late"));
}

TEST_F(SceneRules, ACopyPointsItsInnerReferencesAtItself)
{
    // One reference points to a child within the copied tree, the other from that child to an
    // object outside it.
    enter(R"(<object name="outside"/><object name="a"><Probe friend="b"/>
        <object name="b"><Probe friend="/outside"/></object></object>)");
    GameObject& copy = Scenes::require("a").copy(nullptr, "copy");
    // The inner reference must lead to the copy's own child, or the copy would act on the
    // original. The outer one stays as it was.
    EXPECT_EQ(copy.require<Probe>().friendObject->path(), "copy/b");
    EXPECT_EQ(copy.child<Probe>("b").friendObject->path(), "outside");
}

/// The names, places and references of a tree, as text.
std::string outline(const GameObject& object)
{
    std::string text = fmt::format("{} at {} {}", object.name(), object.localPosition.x, object.localPosition.y);
    if (const Probe* probe = object.get<Probe>(); probe && probe->friendObject)
        text += " friend " + probe->friendObject->name();
    for (const GameObject* child : object.children())
        text += " (" + outline(*child) + ")";
    return text;
}

/// Reads the scene a step a frame; the count of frames that it took.
int readStepByStep(SceneReader& reader)
{
    for (int frames = 1;; ++frames) {
        // The smallest budget, renewed for every call, so that the reading is broken off as often
        // as it can be.
        int budget = 1;
        if (reader.advance(budget))
            return frames;
    }
}

TEST_F(SceneRules, ASceneReadAStepAtATimeIsTheSceneReadAtOnce)
{
    // Both references point to objects that come later in the text, so they can be resolved only
    // once those have been made.
    const std::string text = R"(<scene><object name="a" at="1 2"><Probe friend="b/c"/>
        <object name="b"><object name="c" at="3 4"><Probe friend="/d"/></object></object></object>
        <object name="d"/><object name="d" at="5 6"/></scene>)";
    const auto reader = SceneReader::startScene(text, "s.xml");
    // Makes sure that the reading really was spread over frames; done in one go, it would prove
    // nothing about reading in steps.
    EXPECT_GT(readStepByStep(*reader), 8);
    const std::string expected = outline(*SceneReader::read(text, "s.xml"));
    EXPECT_EQ(outline(*reader->take()), expected);
    // The text is checked as well, since two readings that went wrong in the same way would still
    // agree.
    EXPECT_THAT(expected, HasSubstr("(a at 1 2 friend c (b at 0 0 (c at 3 4 friend d))) (d at 0 0) (d at 5 6)"));
}

TEST_F(SceneRules, MistakesNameTheFileAndLine)
{
    // An unknown component, an unknown field, a reference to nobody, a bad number, a template
    // outside its folder and a wrong closing tag. Each is put on the third line, and the error
    // must name that line even where, as with the reference, the mistake may show only later.
    for (const std::string mistake : {"<Ghost/>", "<Probe colour='red'/>", "<Probe friend='nobody'/>",
             "<object at='1 x'/>", "<object template='../secret'/>", "<object></wrong>"}) {
        const std::string text = "<scene>\n<object name='a'>\n" + mistake + "</object></scene>";
        const auto read = [&] { SceneReader::read(text, "f.xml"); };
        EXPECT_THAT(read, testing::ThrowsMessage<GameError>(HasSubstr("f.xml:3: "))) << mistake;
        const auto readInSteps = [&] { readStepByStep(*SceneReader::startScene(text, "f.xml")); };
        EXPECT_THAT(readInSteps, testing::ThrowsMessage<GameError>(HasSubstr("f.xml:3: "))) << mistake;
    }
}

TEST_F(SceneRules, AResourcePathCannotLeaveItsFolder)
{
    EXPECT_TRUE(Resources::exists("Db"));
    // This leads out of the folder and back to the very file found above, and is refused all the
    // same, as is the full path below.
    EXPECT_FALSE(Resources::exists("../resources/Db"));
    EXPECT_FALSE(Resources::exists((dataFolder() / "resources/Db").string()));
}

TEST_F(SceneRules, OnlyTheNearestEnabledColliderIsClicked)
{
    enter(R"(<object name="near" at="100 100 -2"><BoxCollider size="50"/><UiItem/></object>
        <object name="far" at="100 100 -1"><BoxCollider size="200"/><UiItem/></object>)");
    noteClicks({"near", "far"});
    drag({100, 100}, {100, 100});
    // Pressed on the near object, which ends at 125, and released over the far one, which goes on
    // to 200. A click needs both on the same object, so neither gets one.
    drag({100, 100}, {180, 100});
    // An object that cannot be clicked does not block the one behind it.
    Scenes::require("near").require<UiItem>().setClickable(false);
    drag({100, 100}, {100, 100});
    EXPECT_THAT(takeNotes(), ElementsAre("near", "far"));
}

TEST_F(SceneRules, DraggingAListScrollsItAndClicksNothing)
{
    enter(R"(<object name="area" at="100 100"><Clip size="100"/>
        <ScrollArea content="list" visibleLength="100" contentLength="130"/>
        <object name="list"><object name="line"><BoxCollider size="100 400"/><UiItem/></object></object></object>)");
    noteClicks({"line"});
    // The content is 30 longer than what is visible, so a drag of 60 stops at 30.
    drag({100, 80}, {100, 140});
    EXPECT_EQ(Scenes::require("list").localPosition.y, 30);
    // The line is 400 high and reaches this point, but the clip around it ends at 150.
    drag({100, 200}, {100, 200}); // On the line, but where it is clipped away.
    EXPECT_THAT(takeNotes(), IsEmpty());
    // A move of 2 is still a click, so an unsteady hand does not turn one into a scroll.
    drag({100, 100}, {100, 102});
    EXPECT_THAT(takeNotes(), ElementsAre("line"));
}

TEST_F(SceneRules, AScrollbarsThumbFollowsThePointer)
{
    enter(R"(<object name="area">
        <ScrollArea content="list" contentLength="400" scrollbar="bar" thumb="bar/thumb" thumbTravel="100"/>
        <object name="list"/><object name="bar" at="300 200"><object name="thumb"/></object></object>)");
    // The pointer goes down by 25, a quarter of the thumb's travel, and the list moves by 100, a
    // quarter of its 400. The 40 sideways count for nothing.
    drag({300, 200}, {340, 175});
    EXPECT_FLOAT_EQ(Scenes::require("list").localPosition.y, 100);
}

TEST_F(SceneRules, ATeleportReportsTheExitBeforeTheEnter)
{
    // The trigger "b" comes first in the tree, so plain tree order would report its enter ahead of
    // the exit from "a".
    enter(R"(<object name="b" at="500 0"><Trigger size="100"/></object><object name="a"><Trigger size="100"/></object>
        <object name="body" at="250 0"><TriggerBody size="10"/></object>)");
    for (const std::string name : {"a", "b"}) {
        auto& trigger = Scenes::require(name).require<Trigger>();
        trigger.onEnter.add(&trigger, [name] { note("enter " + name); });
        trigger.onExit.add(&trigger, [name] { note("exit " + name); });
    }
    // The body jumps from one trigger straight into the other, so the exit and the enter fall into
    // the same move.
    for (const float x : {0.f, 500.f}) {
        Scenes::require("body").moveTo({x, 0});
        step(2);
    }
    // Switching a trigger off counts as an exit for a body that is still inside it.
    Scenes::require("b").setActive(false);
    step(1);
    EXPECT_THAT(takeNotes(), ElementsAre("enter a", "exit a", "enter b", "exit b"));
}

TEST_F(SceneRules, ASceneChangeSparesOnlyWhatIsKept)
{
    addProbe("kept").object().keepAcrossScenes();
    addProbe("lost");
    SceneTree::get().clearScene();
    EXPECT_THAT(takeNotes(), ElementsAre("destroyed lost"));
    EXPECT_NE(Scenes::find("kept"), nullptr);
}

TEST_F(SceneRules, AnEndedSceneIsEmptiedAtOnceAndFreedOverTheNextFrames)
{
    struct Freed {
        int count = 0;
    };
    struct Counted final : Component {
        // Counts the freeing of the memory itself, which comes later than the destruction hook.
        ~Counted() override { ++service<Freed>().count; }
    };
    constexpr int perFrame = static_cast<int>(SceneTree::freedPerFrame);
    // Two full frames' worth and a remainder, so that freeing it takes three frames.
    constexpr int scenery = 2 * perFrame + 10;
    Probe& probe = addProbe("lost");
    const Ref<Probe> component = &probe;
    const Ref<GameObject> top = &probe.object();
    Ref<GameObject> deepest = top;
    for (int i = 0; i < scenery; ++i) {
        // Each object is the child of the one before, so this is also a very deep tree, not just a
        // large one.
        deepest = &deepest->createChild("below");
        deepest->add<Counted>();
    }
    // Nothing holds these until the scene has ended.
    GameObject* const unheld = &top->createChild("unheld");
    Counted* const unheldComponent = &unheld->add<Counted>();

    SceneTree::get().clearScene();
    EXPECT_THAT(takeNotes(), ElementsAre("destroyed lost"));
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(top.get(), nullptr);
    EXPECT_EQ(deepest.get(), nullptr);
    // The raw pointer can still be used here because nothing has been freed yet. A reference made
    // only now must be empty too, not bring the ended object back.
    EXPECT_EQ(Ref<GameObject>(unheld).get(), nullptr);
    EXPECT_EQ(Ref<Counted>(unheldComponent).get(), nullptr);
    EXPECT_EQ(Scenes::find("lost"), nullptr);
    EXPECT_EQ(service<Freed>().count, 0);

    for (int frame = 1; frame <= 3; ++frame) {
        const int freed = service<Freed>().count;
        step(1);
        EXPECT_LE(service<Freed>().count - freed, perFrame);
    }
    // The one more is the component that nothing held.
    EXPECT_EQ(service<Freed>().count, scenery + 1);
}

TEST_F(SceneRules, ARestartKeepsOnlyTheNamedServicesAndStartsAfresh)
{
    struct Content {
        int reads = 0;
    };
    ++service<Content>().reads;
    addProbe("lost");
    note("before");
    // Moves the seeds on, so that the comparison with a new Random below fails unless the restart
    // sets them back.
    runtime.nextSeed();
    // Written behind the running game, so the value can be seen only if the restart reads the
    // preferences again.
    std::ignore = replaceFile(folder.path() / "preferences.json", R"({"volume": 3})");

    // Only Content is named, so its count stays at 1, while the diary is replaced and "before"
    // goes with it.
    runtime.restart<Content>();
    EXPECT_EQ(service<Content>().reads, 1);
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_EQ(Scenes::find("lost"), nullptr);
    EXPECT_EQ(runtime.frame(), 0);
    EXPECT_EQ(runtime.nextSeed(), Random(1).nextSeed());
    EXPECT_EQ(preferences().getInt("volume"), 3);
}

} // namespace
} // namespace vantor
