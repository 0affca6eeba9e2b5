#pragma once

#include "tutorials/steps/kitchen_lesson.h"

namespace zanto {

// From the fourth restaurant: gives a sprig of cilantro and walks the player through putting it in a slot.
class TUTOIngredients : public KitchenLesson {
public:
    TUTOIngredients();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;

    bool ForceIngredientToBeCilantro() const;
    bool CanPurchaseIngredients() const;
    bool ItsAPopupPart() const;
    bool IsUnderWay() const override;

private:
    enum Part { Locked, Gift, Grant, WaitSlot, WaitSelect, WaitUse, WaitCity, Unlock, Done };

    void GrantIngredients();
    static bool CanBeFinished();
    void ReturnToKitchen() override;
};

} // namespace zanto
