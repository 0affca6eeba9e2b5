/*
 * Declares a lesson whose progress is a single LocalStage value, with one group of stages for the
 * first game and a last one for the time after a reset. LoadTutoPart and IncidentCheck override
 * the hooks of the base class, while MoveToStagePart and GetCurStageTutoPart deal in LocalStage
 * rather than plain part numbers. The masks follow a smaller enum of their own, DimmerStage.
 */
#pragma once

#include "engine/base/enums.h"
#include "tutorials/tuto_base.h"

namespace zanto {

// The backbone of a new game: the greeting, the first carne and the first two restaurants. It opens the other
// lessons, and replays a short intro after every reset.
class TUTOMainMecs : public TUTOBase {
public:
    // In the order of play.
    enum class LocalStage {
        Intro,
        DisplayPopup,
        WaitOverlayOpen,
        WaitCarneBuy,
        WaitOverlayClose,
        WaitRestCost0,
        // Placed here by order of play, but its value is -1, so it compares as less than Intro
        // (0). A range test such as stage >= WaitRestCost0 leaves it out, and it has to be checked
        // by name.
        WaitCityClick0 = -1,
        // The explicit 6 resumes the count after WaitRestCost0 (5), so GiftPopup is 7 and ResetSeq
        // is 13. Without it this stage would be 0, the same as Intro.
        WaitRestBuy0 = 6,
        GiftPopup,
        MoveTutos,
        WaitRestCost1,
        WaitRestBuy1,
        Transition1,
        FinishPreReset,
        ResetSeq
    };
    // As a friend defined inside the class, this is found by argument-dependent lookup from a
    // LocalStage value; the argument serves only for its type.
    friend constexpr auto NamesOf(LocalStage)
    {
        using enum LocalStage;
        // Each entry pairs a value with its text, so the negative stage needs no array index. A
        // new stage needs an entry here too.
        return std::to_array<MemberName<LocalStage>>({{Intro, "Intro"},
                                                      {DisplayPopup, "DisplayPopup"},
                                                      {WaitOverlayOpen, "WaitOverlayOpen"},
                                                      {WaitCarneBuy, "WaitCarneBuy"},
                                                      {WaitOverlayClose, "WaitOverlayClose"},
                                                      {WaitRestCost0, "WaitRestCost0"},
                                                      {WaitCityClick0, "WaitCityClick0"},
                                                      {WaitRestBuy0, "WaitRestBuy0"},
                                                      {GiftPopup, "GiftPopup"},
                                                      {MoveTutos, "MoveTutos"},
                                                      {WaitRestCost1, "WaitRestCost1"},
                                                      {WaitRestBuy1, "WaitRestBuy1"},
                                                      {Transition1, "Transition1"},
                                                      {FinishPreReset, "FinishPreReset"},
                                                      {ResetSeq, "ResetSeq"}});
    }

    enum class DimmerStage { WaitOpenOverlay, CarneBuy, CloseOverlay, CityButton, BuyRestButton };

    TUTOMainMecs();

    // TUTORelics also calls this directly when its own gift is shown, so it can run without this
    // lesson having changed stage.
    void LoadTutoPart(bool cameFromOffline) override;
    void IncidentCheck(Incident incident, int aux) override;
    void MoveToStagePart(LocalStage stage);
    LocalStage GetCurStageTutoPart() const;
    void ApplyResetTuto();

    bool ItsAPopupPart() const;
    bool IsPurchasingFirstCarne() const;
    bool ItsCactusUnlocked() const;
    bool CanDisplayCarneAviso() const;
    bool ItsAResetIntroPart(int value) const;
    // Whether the lesson is leading the player to the city to buy a restaurant.
    bool LeadsToARestaurant() const;

private:
    bool AdvanceStage(LocalStage from, LocalStage to);
    void ApplyLocks(int part);
    void ShowCurrencies(int part);
    void Greet();
    void PointAtCarneButton();
    void PointAtFirstCarne();
    void PointAtCloseButton();
    void WaitForFirstPrice();
    void LeadToFirstRestaurant(bool toBuy);
    void OfferFirstGift();
    void OpenOtherLessons();
    void PointAtSecondRestaurant(bool show);
    Routine PointAtSecondRestaurantOnceTapped();
    void OnOverlay(bool opened, int overlay);
    void OnTacosEarned();
    void OnTacosSpent();
    void OnWorldShown(bool city);
    void ShowMask(DimmerStage stage);
    void DelayedMaskChange(DimmerStage stage, float delay);
    Routine HoldCarneList(float delay);

    bool m_OverlayOpened = false;
    bool m_SecondRestaurantWaits = false;
    LocalStage m_ResetTutoPart = LocalStage::ResetSeq;
    float m_overlayDelayMult = 1.1f;
};

} // namespace zanto
