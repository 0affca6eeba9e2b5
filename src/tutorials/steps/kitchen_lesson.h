#pragma once

#include "tutorials/tuto_base.h"

namespace zanto {

enum class PermissionLevel;

// What the ingredient and relic lessons share: both take the player into one kitchen, lock the ways out and lead them
// through its first slot.
class KitchenLesson : public TUTOBase {
public:
    bool GetDeactivateObstructionPermission() const override;
    // From the end of the guide's talk until the player is back in the city.
    virtual bool IsUnderWay() const = 0;

protected:
    // The buttons of the kitchen's belt.
    enum BeltButton { RestaurantTab, SalsaTab, IngredientsButton, RelicsButton };
    // Seconds to wait before the city is shown, and then before the kitchen opens.
    struct Pace {
        float beforeCity = 0;
        float beforeKitchen = 0;
    };

    using TUTOBase::TUTOBase;
    void OnFrame(float dt) override;

    // Obstructs the screen, opens the restaurant's slots and points at the first.
    void OpenKitchen(int restaurant, Pace pace);
    virtual void OnKitchenOpened() { }
    // Picks the lesson up again after a restart, or after the player found another way out.
    virtual void ReturnToKitchen() = 0;

    void PointAtFirstItem(int restaurant, PermissionLevel list);
    void PointAtUseButton();
    void PointAtCity();
    void UnlockEverything();
    static void HideHands();
    static void BlockBelt(BeltButton button, bool block);

    bool m_StepBack = false;

private:
    Routine EnterKitchen(int restaurant, Pace pace);

    RoutineHandle m_Entering;
    bool m_ObstructionNeeded = false;
    bool m_InKitchen = false;
};

} // namespace zanto
