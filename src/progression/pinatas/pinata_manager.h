#pragma once

#include "core/base/taco_base.h"
#include "progression/pinatas/pinata_types.h"

#include <array>
#include <string>

namespace zanto {

class PinataPhysics;
class PinataPopup;
class RecTAnim;
class ScreenCounter;
class TalismanPinata;

// A piñata's life: it fills, hangs, is hit until it breaks, and leaves a prize that the player takes or doubles.
// The prizes are in pinata_manager_prizes.cpp.
class PinataManager : public TacoBase, public Single<PinataManager> {
public:
    using PrizeWeights = std::array<int, 6>;
    using Pair = std::array<int, 2>;

    // Filling.
    void FakeStart();
    void RefreshPinataBar();
    bool TryAddAPinata();
    void StartMultiPinatas(int amount);
    void InstaSpawnPinata();
    void BlockPinataFill(bool block);
    void SetPinataPermissions(bool active);
    void SaveTimeToNextPinata();
    bool IsPinataReady() const { return m_PinatasInStock > 0; }
    void CurTimeToNextPinata(float fill) { m_CurTimeToNextPinata = fill; }

    // Hanging and breaking.
    void DisplayNormalPinata();
    void TryDisplayNormalPinata();
    void DisplayChozaPinata();
    void DisplayGoldenPinata(bool forced);
    void PinataClick(bool specialPinata);
    void PinataWasBroken(bool isSpecial);

    // Drawing the prize.
    void BreakAPinata();
    void BreakAChozaPinata();
    void BreakAGoldenPinata();
    void CheckNormalRequirements();
    void CheckSpecialRequirements();
    void ChooseNormalPrize();
    void ChooseSuperPrize();
    bool CanUpgradeChef() const;
    void SetChefArrayProbs();
    void ReinitializeChefArray();
    int GetRestaurantToLevelUpChef();
    void SetZantaSalsaPermissions(bool allowed) { m_ZantaSalsaPermission = allowed; }

    // The ways out of the prize pop-up.
    void AcceptButtonClick();
    void FreeButtonClick();
    void ApplyPrizesByVideoAd();
    void PremiumButtonClick();
    void ClosePopupProtocol();
    bool M_ProcessingPinata() const { return m_ProcessingPinata; }

    // Paying.
    void ApplyPrizes(bool doubled, bool withAds);
    void ClosingPopupProcedure();
    void ApplyNormalPrize(bool doubled);
    void ApplyChozaPrize(bool doubled);
    void ApplyGoldenPrize();
    void SendAnalyticsEvent(bool doubled, bool withAds, const std::string& type, bool superPinata);

    PinataPopup* m_Popup = nullptr;
    PinataPhysics* m_NormalPinataPhysics = nullptr;
    PinataPhysics* m_SpecialPinataPhysics = nullptr;
    RecTAnim* m_NormalPinataAnim = nullptr;
    RecTAnim* m_SpecialPinataAnim = nullptr;
    Button* m_NormalPinataButton = nullptr;
    Button* m_SpecialPinataButton = nullptr;
    Image* m_PinataIcon = nullptr;
    ScreenCounter* m_MultiPinataScreenCounter = nullptr;
    TalismanPinata* m_PinataTalismanController = nullptr;

    float m_TimeToCreateAPinata = 1;
    float m_PinataMultForActivity = 1;

    // Weights of the prizes, then each prize's two sizes with their weights; Sp is the super piñata.
    PrizeWeights m_NormalPrizeProbs{}, m_SpecialPrizeProbs{};
    Pair m_TacosMultipliers{}, m_TacosProbs{};
    Pair m_SpTacosMultiplier{}, m_SpTacosProbs{};
    Pair m_ChiliCoinValues{}, m_ChiliCoinProbs{};
    Pair m_SpChiliCoinValues{}, m_SpChiliCoinProbs{};
    Pair m_ZantoTipMultipliers{}, m_ZantoTipProbs{};
    Pair m_SpZantoTipMultipliers{}, m_SpZantoTipProbs{};
    int m_ChefUpgradeAmount = 1;

    // For trying things out.
    bool DEBUG_SPEED_UP_NORMAL_PINATA = false;
    bool DEBUG_FORCE_NORMAL_PINATA = false;
    NPinataPrize DEBUG_NORMAL_FORCEDPRIZE = NPinataPrize::ZantoTaco;
    bool DEBUG_FORCE_SUPER_PINATA = false;
    SPinataPrize DEBUG_SUPER_FORCEDPRIZE = SPinataPrize::SZantoTaco;
    bool DEBUG_FORCE_CHEF_LVUP_REST = false;
    int DEBUG_CHEF_LVUP_REST = 0;

    float m_CurTimeToNextPinata = 0;
    int m_PinatasInStock = 0;
    int m_MultiPinatasPending = 0;
    bool m_PinataFillBlocked = false;
    bool m_ZantaSalsaPermission = true;

    // The prize on offer; m_ProcessingPinata holds until the player has chosen.
    bool m_ProcessingPinata = false;
    PinataType m_CurPinataType = PinataType::Normal;
    NPinataPrize m_NPinataPrizeType = NPinataPrize::ZantoTaco;
    SPinataPrize m_SPinataPrizeType = SPinataPrize::SZantoTaco;
    BoostPrize m_BoostPrize = BoostPrize::NewDawn;
    int m_PrizeIndex = 0;
    float m_PrizeAmount = 0;
    int m_RestChefPrize = 0;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_MultiPinataMult = 1000;

    float FillRate() const;
    void HangFilledPinata();
    void CountMultiPinata();
    Routine OpenPrize(bool isSpecial);

    PrizeWeights GatedWeights(PrizeWeights weights) const;
    void OfferPrize(NPinataPrize prize, PinataType type);
    void PayPrize(NPinataPrize prize, PinataType type, bool doubled);
    void UpgradeChef(bool doubled);
    void ApplyBoost() const;

    bool m_DataReaded = false;
    float m_BarPercentage = 0;
    // From the breaking hit until the prize is drawn; the stock still counts the piñata meanwhile.
    bool m_NormalPinataBroken = false;
    bool m_PrizeUnpaid = false;
    PrizeWeights m_NPrizeProbs{}, m_SPrizeProbs{};
    std::array<int, RESTSIZE> m_ChefProbs{};
};

} // namespace zanto
