#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <string_view>
#include <vector>

namespace zanto {

class SaveDataManager;
class TutorialManager;

// Something the player did, reported to the steps that care about it.
enum class Incident {
    SpaceDone,
    PopupFinished,
    BuyCarne,
    OverlayClosed,
    OverlayOpened,
    TacoAmount,
    BuyRestaurant,
    SpendTacos,
    PinataInStock,
    PinataClicked,
    EditButtonPressed,
    QuestButtonPressed,
    SceneChange,
    PinataBroken,
    QuestCompletion,
    WakeUpRestaurant,
    SlotClick,
    UseIngredient,
    SelectInventoryItem,
    FreeButtonPressed,
    RitualDone,
    TalismanBought,
    NoHappiness,
    FinishedExpedition,
    PrestigePurchased,
    NOT_USED,
    UseRelic,
    InventoryStateRefresh,
};

// One lesson: a small state machine whose whole state is one saved number, its part. Everything a part locks, shows or
// asks for is done by LoadTutoPart, so the saved part alone brings the screen back after a restart.
class TUTOBase : public TacoBase {
public:
    using Incident = zanto::Incident;

    // Applies the current part. `cameFromOffline` is true only at a cold start.
    virtual void LoadTutoPart(bool cameFromOffline);
    // Moves on if the incident is what the current part waits for. `aux` is -1 where nothing is carried.
    virtual void IncidentCheck(Incident incident, int aux);
    // Saves the part and loads it.
    virtual void MoveToPart(int part);
    virtual int GetCurTutoPart() const;
    // Whether the director may lift the obstruction when this step's guide pop-up has ended.
    virtual bool GetDeactivateObstructionPermission() const;

    // What the dimmer leaves uncovered, by the step's own highlight stage.
    std::vector<Node*> m_DimmerRectTRef;

protected:
    // The save store's pair of operations that keeps a step's part.
    struct PartStore {
        void (SaveDataManager::*save)(int);
        int (SaveDataManager::*get)() const;
    };
    explicit TUTOBase(PartStore store);

    // The lessons whose moves the log follows.
    bool m_LogsMoves = false;

    // Moves to `to` if the step is at `from`, and tells whether it did.
    bool Advance(int from, int to);

    void ShowMask(int stage);
    // For a control that is still sliding into place. Dropped if the step has moved on meanwhile.
    Routine DelayedMaskChange(int stage, float duration);

    static TutorialManager& Director();
    static void LogGiftEvent(std::string_view name);

private:
    PartStore m_Store;
};

} // namespace zanto
