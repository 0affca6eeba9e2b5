/*
 * Moves the strip of restaurants by drags, wheel notches and direct calls, and checks which block
 * it settles on. SetUp leaves it at index 2, the last of three owned, with the one for sale at
 * index 3, so the expected numbers follow from there.
 */
#include "support/game_test.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// Three restaurants and one for sale; the strip starts on the last one owned.
class StripTest : public GameTest {
protected:
    void SetUp() override
    {
        Boot("unlocked");
        game.Tap("navigation/city");
        game.Wait(1);
    }

    static UICenterOnChild& Strip() { return *UIDisplayController::Instance->m_CenterOnChild; }

    // Gives the index reached after the strip has come to rest. A positive distance pulls towards
    // lower indices, and the duration decides between a slow drag and a flick.
    int Drag(float by, double seconds)
    {
        game.Swipe({160, 140}, {160 + by, 140}, seconds);
        game.Wait(1);
        EXPECT_TRUE(Strip().DestinationReached(Strip().m_Points[Strip().GetGoalIndex()]));
        return Strip().GetGoalIndex();
    }
};

TEST_F(StripTest, ASlowDragReturnsAndAFlickMovesOnButNotBeyondTheEnds)
{
    EXPECT_EQ(Drag(60, 0.7), 2);
    EXPECT_EQ(Drag(-60, 0.2), 3);
    EXPECT_EQ(Drag(-60, 0.2), 3);
    for (const int expected : {2, 1, 0, 0})
        EXPECT_EQ(Drag(60, 0.2), expected);
}

TEST_F(StripTest, AFlickMovesOnFromABlockThatTheStripWasSentTo)
{
    EXPECT_EQ(Drag(60, 0.2), 1);
    Strip().LockAndGoTo(3);
    game.Wait(1);
    // Counted from block 3, where the strip was sent, this gives 2; counted from the earlier
    // flick's goal of 1 it would give 0.
    EXPECT_EQ(Drag(60, 0.2), 2);
}

TEST_F(StripTest, EachNotchOfTheWheelMovesOnAsAFlickWouldButNotBeyondTheEnds)
{
    // Three notches in one turn still move a single block, from 2 to 1.
    for (const auto& [notches, expected] : {std::pair{-1, 3}, {-1, 3}, {1, 2}, {3, 1}, {1, 0}, {1, 0}}) {
        game.Wheel({160, 140}, static_cast<float>(notches));
        game.Wait(1);
        EXPECT_TRUE(Strip().DestinationReached(Strip().m_Points[expected]));
        EXPECT_EQ(Strip().GetGoalIndex(), expected);
    }
}

TEST_F(StripTest, AnIndexWithoutASnapPointChangesNothing)
{
    for (const int index : {-1, 4, 30}) {
        Strip().LockAndGoTo(index);
        EXPECT_FALSE(Strip().IsMovingToLookPosition());
        EXPECT_EQ(Strip().GetGoalIndexUnprotected(), 2);
    }
}

TEST_F(StripTest, DuringAGlideTheNeighbourIsThatOfItsGoal)
{
    Drag(60, 0.7);
    game.Swipe({160, 140}, {100, 140}, 0.2);
    game.Wait(0.04);
    ASSERT_FALSE(Strip().DestinationReached(1));
    // The goal is 3, so its neighbour is 2, although the strip has hardly left block 2 itself.
    EXPECT_EQ(Strip().GoToAdjacentRestaurant(-1), 2);
}

TEST_F(StripTest, ItHasABlockForEachRestaurantOwnedAndOneForSale)
{
    UIDisplayController& display = *UIDisplayController::Instance;
    // With 29 owned there are 30 blocks and the strip stands at index 28 of 0 to 29, hence 28/29.
    // With 30 owned none is left to sell. With none owned there is one block, but still two snap
    // points.
    const std::tuple<int, int, float> cases[] = {{30, 30, 1}, {29, 30, 28 / 29.0f}, {1, 2, 0}, {0, 1, 0}};
    for (const auto& [owned, blocks, value] : cases) {
        display.UpdateCitySize(owned);
        EXPECT_EQ(std::ranges::count_if(display.m_InfoBlocks, &Node::IsActive), blocks);
        EXPECT_EQ(std::ssize(Strip().m_Points), std::max(blocks, 2));
        EXPECT_NEAR(Strip().m_ScrollDependent->Value(), value, 1e-5);
    }
}

} // namespace

} // namespace zanto
