/*
 * Runs small scenes frame by frame and checks in which order components, routines, events and
 * animation clips begin, act and end. Whatever happens is written as words into the sandbox's
 * journal, which is then compared with the expected list, so a wrong order fails just as a missing
 * or surplus entry does. Frames takes a number of frames and, where given, the seconds that each
 * lasts.
 */
#include "engine/sandbox.h"

namespace zanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Journal& journal) : m_Journal(journal) { }

    // The word is taken by value because the routine outlives the call that started it; a
    // reference could point to a string that is gone by the time the wait ends.
    Routine NoteAfter(float seconds, std::string word)
    {
        co_await Seconds(seconds);
        m_Journal.push_back(word);
    }

    // What stands before the first wait runs inside Start. The awaited routine must finish before
    // this one goes on, and the last word follows at the end of a frame.
    Routine Nested()
    {
        m_Journal.push_back("begun");
        co_await NoteAfter(0.1f, "inner");
        co_await EndOfFrame();
        m_Journal.push_back("outer");
    }

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the count must outlive the component
    Routine Count(int& ticks)
    {
        // The count rises after the wait, so it gives the number of waits completed.
        for (;; ++ticks)
            co_await Seconds(0.5f);
    }

    Routine StopItself()
    {
        co_await NextFrame();
        // Stopping takes effect at the next wait: the routine still runs on to there and writes
        // one more word, but is not resumed afterwards.
        StopRoutines();
        m_Journal.push_back("still running");
        co_await NextFrame();
        m_Journal.push_back("never");
    }

private:
    Journal& m_Journal;
};

// Notes each callback with the name of its node, so that the entries of two components can be told
// apart and their order compared.
class Diarist : public Component {
public:
    explicit Diarist(Journal& journal) : m_Journal(journal) { }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { m_Journal.push_back(GetNode().Name() + " " + what); }

    Journal& m_Journal;
};

using LifeTest = Sandbox;

TEST_F(LifeTest, AllAreCreatedBeforeAnyRunsAndAnInactiveOneWaits)
{
    Load([&](Scene& scene) {
        scene.Root().AddChild("a").Add<Diarist>(journal).GetNode().SetActive(false);
        scene.Root().AddChild("b").Add<Diarist>(journal);
    });
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create", "b enable", "b first", "b frame"));

    // Although enabled later, a comes before b in the frame: the order is that of the tree and not
    // of activation.
    Root().Find("a")->SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a enable", "a first", "a frame", "b frame"));

    // Disabling comes before the frame's work and destruction after it, so b still gets its frame
    // in between and a gets none.
    Root().Find("a")->Destroy();
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "b frame", "a destroy"));
}

TEST_F(LifeTest, WaitsDueInOneFrameResumeInTheOrderTheyBegan)
{
    Load();
    auto& witness = Root().Add<Witness>(journal);
    witness.Start(witness.NoteAfter(0.2f, "first"));
    witness.Start(witness.NoteAfter(0.1f, "second"));
    witness.After(0.15f, [&] { journal.push_back("third"); });
    Frames(1);
    EXPECT_THAT(journal, IsEmpty());
    // One long frame makes all three waits due. Sorted by due time they would come as second,
    // third, first, but the order in which they began decides.
    Frames(1, 0.25);
    EXPECT_THAT(journal, ElementsAre("first", "second", "third"));
}

TEST_F(LifeTest, ARoutineStartsInsideTheCallAndMayAwaitAnother)
{
    Load();
    auto& witness = Root().Add<Witness>(journal);
    const RoutineHandle handle = witness.Start(witness.Nested());
    EXPECT_THAT(journal, ElementsAre("begun"));
    Frames(6);
    EXPECT_THAT(journal, ElementsAre("begun", "inner", "outer"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LifeTest, HalfSecondWaitsDoNotDriftAtAnyFrameRate)
{
    // At 23 frames a second half a second is 11.5 frames. If each wait counted from the late frame
    // that ended the last, it would take 12 frames, and 600 seconds would give 13800 / 12 = 1150
    // ticks instead of 1200.
    for (const int rate : {23, 60, 144}) {
        Load();
        Frames(1);
        int ticks = 0;
        auto& witness = Root().Add<Witness>(journal);
        witness.Start(witness.Count(ticks));
        Frames(rate * 600 + 1, 1.0 / rate);
        EXPECT_EQ(ticks, 1200) << rate;
    }
}

TEST_F(LifeTest, RoutinesEndWhenStoppedOrWithTheirOwner)
{
    Load();
    auto& kept = Root().Add<Witness>(journal);
    auto& doomed = Root().AddChild("doomed").Add<Witness>(journal);
    auto& quitter = Root().Add<Witness>(journal);
    kept.Start(kept.NoteAfter(0.1f, "stopped")).Stop();
    doomed.Start(doomed.NoteAfter(0.1f, "orphan"));
    doomed.GetNode().Destroy();
    quitter.Start(quitter.StopItself());
    // Twenty frames last longer than the 0.1 seconds, so the stopped routine and that of the
    // destroyed node would have written their words if they were still alive.
    Frames(20);
    EXPECT_THAT(journal, ElementsAre("still running"));
}

TEST_F(LifeTest, AReloadFromAHandlerFinishesTheFrameAndEndsEverythingOfTheScene)
{
    // Declared outside the scene, the event survives the reload. The handler of the first button
    // must go with its owner, or raising the event would note two words instead of one.
    Event<> outlasting;
    Load([&](Scene&) {
        // Counts how often the scene is built: once by Load and once more by the reload, which
        // calls the same function again.
        ++Lasting<int>();
        Button& button = AddButton(AddPass(0, 0), "clicked");
        outlasting.Add(&button, [&] { journal.push_back("heard"); });
        button.OnClick([&] {
            // Its owner ends with the old scene, so this delayed call does not come, even though
            // 20 frames pass.
            button.After(0.1f, [&] { journal.push_back("late"); });
            Scene::Reload();
        });
        // The reload waits until the frame is finished, so the handlers after the one that asked
        // for it still run.
        button.OnClick([&] { journal.push_back("next handler"); });
    });
    Tap({});
    Frames(20);
    outlasting.Raise();
    EXPECT_THAT(journal, ElementsAre("clicked", "next handler", "heard"));
    EXPECT_EQ(Lasting<int>(), 2);
}

TEST_F(LifeTest, AnEventMayBeChangedWhileItIsRaised)
{
    Load();
    auto& a = Root().Add<Witness>(journal);
    auto& b = Root().Add<Witness>(journal);
    Event<> event;
    event.Add(&a, [&] {
        // A handler may remove itself while running and still finishes. The old handler of b is
        // removed before its turn and is not called.
        event.Remove(&a);
        event.Remove(&b);
        // A handler added during a raise waits for the next one. Otherwise the two raises would
        // note it twice.
        event.Add(&b, [&] { journal.push_back("added"); });
        journal.push_back("a");
    });
    event.Add(&b, [&] { journal.push_back("removed"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(journal, ElementsAre("a", "added"));
}

TEST_F(LifeTest, AClipRaisesEachCueOnceAndScrubbingRaisesNone)
{
    Load();
    Node& ball = Root().AddChild("ball");
    auto& animator = ball.Add<Animator>();
    animator.signalled.Add(&animator, [&](const std::string& name) { journal.push_back(name); });
    animator.AddClip("Roll", 1).MoveX(ball, {{0, 0}, {1, 100}}).Signal(0.5f, "half").Signal(1, "end").Then("Rest");
    animator.AddClip("Rest", 1);

    // At speed 0 the clip is merely placed at 0.75, which puts the ball at 75 of 100. The cue at
    // 0.5 lies behind that point, yet it is not raised, since the clip did not play across it.
    animator.speed = 0;
    animator.Play("Roll", 0.75f);
    Frames(10);
    EXPECT_EQ(ball.Position().x, 75);
    EXPECT_THAT(journal, IsEmpty());

    animator.speed = 1;
    animator.Play("Roll");
    // Ninety frames are 1.5 seconds: the clip plays to its end, raising both cues once, and goes
    // on to the next. That one moves nothing, so the ball stays at 100.
    Frames(90);
    EXPECT_THAT(journal, ElementsAre("half", "end"));
    EXPECT_EQ(ball.Position().x, 100);
    EXPECT_TRUE(animator.IsIn("Rest"));
}

} // namespace
} // namespace zanto
