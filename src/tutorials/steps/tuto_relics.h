/*
 * Declares a kitchen lesson that is driven by numbered stages. Incidents come in through
 * IncidentCheck, MoveToStagePart and GetCurStageTutoPart put the LocalStage type over the plain
 * part number, and LoadTutoPart applies the stage. The const queries let the director ask about
 * the lesson without knowing its stages.
 */
#pragma once

#include "engine/base/enums.h"
#include "tutorials/steps/kitchen_lesson.h"

namespace zanto {

// From the tenth restaurant: gives a relic and walks the player through placing it in the newest kitchen.
class TUTORelics : public KitchenLesson {
public:
    // A part is saved as a plain number, so inserting or reordering stages changes what a stored
    // number means. Finished is 4 and four stages are numbered above it, so it is not the largest
    // value.
    enum class LocalStage {
        WaitRestBuy,
        DisplayPopup,
        WaitSlotBuy,
        WaitForRelicsOpen,
        Finished,
        WaitForRelicSelect,
        WaitForRelicActivate,
        WaitForRestClose,
        RestClosed
    };
    // The pairs are written by hand, so a new stage needs its own entry here; to_array takes the
    // size from the list.
    friend constexpr auto NamesOf(LocalStage)
    {
        using enum LocalStage;
        return std::to_array<MemberName<LocalStage>>({{WaitRestBuy, "WaitRestBuy"},
                                                      {DisplayPopup, "DisplayPopup"},
                                                      {WaitSlotBuy, "WaitSlotBuy"},
                                                      {WaitForRelicsOpen, "WaitForRelicsOpen"},
                                                      {Finished, "Finished"},
                                                      {WaitForRelicSelect, "WaitForRelicSelect"},
                                                      {WaitForRelicActivate, "WaitForRelicActivate"},
                                                      {WaitForRestClose, "WaitForRestClose"},
                                                      {RestClosed, "RestClosed"}});
    }

    TUTORelics();

    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;
    void MoveToStagePart(LocalStage stage);
    LocalStage GetCurStageTutoPart() const;

    bool HasBegun() const;
    bool RelicsDiscovered() const;
    bool NeedTheMenuAlert() const;
    bool ItsAPopupPart() const;
    bool IsUnderWay() const override;

private:
    bool SkipIfSlotIsBusy();
    static bool CanBeFinished();
    void GiveUp();
    void PointAtRelicsButton();
    void PointAtRelic();
    void ReturnToKitchen() override;
    void OnKitchenOpened() override;
};

} // namespace zanto
