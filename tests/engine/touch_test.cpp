/*
 * Sends touches and the Escape key through the running engine and reads from the journal which
 * buttons were clicked. Scenes are built from passes, canvases with a camera of their own, where
 * the higher order lies in front. Input is only queued when it is sent, so frames must run before
 * its effect can be checked.
 */
#include "engine/sandbox.h"

namespace zanto {
namespace {

using testing::ElementsAre;
using TouchTest = Sandbox;

TEST_F(TouchTest, TheFrontCameraWinsUnlessOneOfItsSwitchesLetsTheTouchThrough)
{
    // An empty list means that the touch was swallowed: a front button that cannot be used still
    // keeps the touch from the back, whereas one that does not block touches lets it through.
    const std::vector<std::pair<std::function<void(Node&)>, std::vector<std::string>>> cases{
        {[](Node&) {}, {"front"}},
        {[](Node& front) { front.Get<Canvas>()->SetEnabled(false); }, {"back"}},
        {[](Node& front) { front.Get<Raycaster>()->SetEnabled(false); }, {"back"}},
        {[](Node& front) { front.Add<CanvasGroup>().blocksTouches = false; }, {"back"}},
        {[](Node& front) { front.Add<CanvasGroup>().interactable = false; }, {}},
        {[](Node& front) { front.Find("front")->Get<Button>()->interactable = false; }, {}},
        {[](Node& front) { front.AddChild("cover", FillParent).Add<Image>().takesTouches = true; }, {}},
        {[](Node&) { Scene::Current().Cameras()[0]->SetEnabled(false); }, {"back"}},
        {[](Node&) { Scene::Current().Cameras()[0]->GetNode().SetX(200); }, {"back"}},
        {[](Node&) {
             Scene::Current().Cameras()[0]->clip = Rect{{10, 10}, {50, 50}};
         },
         {"back"}},
    };
    int number = 0;
    for (const auto& [change, expected] : cases) {
        // A fresh scene for each case, since the changes would otherwise add up.
        Load();
        Node& front = AddPass(1, 20);
        AddButton(front, "front");
        AddButton(AddPass(2, 10), "back");
        change(front);
        Tap({});
        EXPECT_EQ(TakeJournal(), expected) << "case " << number++;
    }
}

TEST_F(TouchTest, DownAndUpArriveInDifferentFramesHoweverFastTheClick)
{
    Load();
    // Both arrive before a frame has run, yet the frames must show them one at a time, or code
    // that polls once a frame would miss the touch.
    app->Touches().Down({10, 10});
    app->Touches().Up({10, 10});
    Frames(1);
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchTest, AListScrollsInsteadOfClickingAndClipsItsRows)
{
    Load();
    Node& view = AddPass(0, 0).AddChild("view", {{}, {200, 200}});
    Node& content = view.AddChild("content", {{}, {200, 0}});
    content.Add<VerticalLayout>();
    for (const char* name : {"0", "1", "2", "3"})
        AddButton(content, name);
    auto& scroll = view.Add<ScrollView>(content, ScrollView::Axis::Vertical);
    // Without inertia the list stops where the finger leaves it, so the value below is exact.
    scroll.inertia = false;
    Frames(2);

    Tap({0, 50});
    // Row "2" lies at this height but outside the view, which ends at -100, so the tap must reach
    // nothing.
    Tap({0, -150});
    // Four rows of 100 in a view of 200 leave 200 to scroll, so a drag of 100 gives 0.5. It starts
    // on row "1", which must not click.
    Drag({0, -50}, {0, 50});
    EXPECT_FLOAT_EQ(scroll.Value(), 0.5f);
    Tap({0, 50});
    // Moves the row to the place under the next tap, once a frame has laid the list out again.
    content.Find("3")->SetSiblingIndex(1);
    Frames(1);
    Tap({0, 50});
    EXPECT_THAT(journal, ElementsAre("0", "1", "3"));

    scroll.SetValue(1.0f / 29);
    Frames(5);
    // Compared exactly, since a list at rest must not write back a value that has been through
    // rounding.
    EXPECT_EQ(scroll.Value(), 1.0f / 29);
}

TEST_F(TouchTest, LeavingAButtonOrGoingToTheBackgroundCancelsTheClick)
{
    Load();
    AddButton(AddPass(0, 0), "button");
    // The button reaches 50 to either side, so the finger is lifted well outside it.
    Drag({}, {100, 0});
    app->Touches().Down(Pixels({}));
    Frames(1);
    app->Pause(true);
    app->Touches().Up(Pixels({}));
    Frames(3);
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(TouchTest, EscapeTapsTheFrontmostWayOutThatATouchWouldReach)
{
    // A covered way out gives an empty list: Escape goes no further than a touch would and does
    // not fall through to the back.
    const std::vector<std::pair<std::function<void(Node&)>, std::vector<std::string>>> cases{
        {[](Node&) {}, {"front"}},
        {[](Node& front) { front.Find("front")->Get<Button>()->isWayOut = false; }, {"back"}},
        {[](Node& front) { front.Find("front")->Get<Button>()->interactable = false; }, {"back"}},
        {[](Node& front) { front.AddChild("cover", FillParent).Add<Image>().takesTouches = true; }, {}},
        {[](Node& front) { front.Get<Canvas>()->SetEnabled(false); }, {"back"}},
    };
    int number = 0;
    for (const auto& [change, expected] : cases) {
        Load();
        Node& front = AddPass(1, 20);
        AddButton(front, "front", {{-80, 0}, {40, 40}}).isWayOut = true;
        Node& back = AddPass(2, 10);
        AddButton(back, "back", {{80, 0}, {40, 40}}).isWayOut = true;
        // Lies in the middle and is no way out, so it must not turn up in any result.
        AddButton(back, "other");
        change(front);
        app->Touches().Key(TouchRouter::Escape);
        Frames(4);
        EXPECT_EQ(TakeJournal(), expected) << "case " << number++;
    }
}

} // namespace
} // namespace zanto
