/*
 * Draws, offers and pays the prizes. A normal or super piñata gets its prize from weights, and
 * OfferPrize draws its size and fills the pop-up; a golden one shows the boost picked in the
 * store. The offer then waits in members such as m_PrizeAmount and m_PrizeUnpaid until a button or
 * a finished video leads to ApplyPrizes, which pays it once. Super prizes are cast to
 * NPinataPrize, so both enums must list their prizes in the same order.
 */
#include "progression/pinatas/pinata_manager.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/restaurants/restaurant.h"
#include "economy/roll/combo_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_popup.h"
#include "progression/quests/quest_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/fb_event_manager.h"
#include "services/cloud/game_save_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/steps/tuto_choza.h"
#include "tutorials/steps/tuto_pinata.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// A doubled fiesta is a type of its own and not a doubled number. Golden piñatas don't come
// through here; they use Fiesta4 directly.
FiestaType FiestaOf(PinataType type, bool doubled)
{
    if (type == PinataType::Choza)
        return doubled ? FiestaType::Fiesta2D : FiestaType::Fiesta2;
    return doubled ? FiestaType::Fiesta1D : FiestaType::Fiesta1;
}

float MultiplierOf(FiestaType fiesta)
{
    return static_cast<float>(FiestaManager::Instance->GetFiestaMultiplier(fiesta));
}

void ShowerWithTacos(double tacos, SpecialFX effect)
{
    GameData::Instance->AddTacos(tacos, true);
    ManagerFX::Instance->Celebrate(effect);
}

} // namespace

// Drawing

void PinataManager::BreakAPinata()
{
    // Cleared ahead of the stock test, so the mark is gone on the early return as well.
    m_NormalPinataBroken = false;
    if (!IsPinataReady())
        return;

    // A reference into GameData, so the assignment below updates the stored count that the
    // achievement and the leaderboard then receive.
    int& opened = GameData::Instance->m_NormalPinatasOpened;
    opened = SaturatingAdd(opened, 1);
    if (AchievementManager::Instance->TryUnlockAchievement(AchievementType::OPEN_PINATAS, opened))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::BATTER_UP);
    GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_NORMAL_PINATA, opened);

    // Has to come right before the choice, because it fills the weights that ChooseNormalPrize
    // draws from.
    CheckNormalRequirements();
    ChooseNormalPrize();
    TutorialManager::Instance->m_TUTOPinata->IncidentCheck(Incident::PinataBroken, 0);
    // The stock and the emptied fill go in one commit: a crash between them would hang a free piñata at the next start.
    SaveDataManager::Instance->SavePinatasInStock(--m_PinatasInStock);
    // Writes down the zero that OpenPrize put into the fill.
    SaveTimeToNextPinata();
    OfferPrize(m_NPinataPrizeType, PinataType::Normal);
}

void PinataManager::BreakAChozaPinata()
{
    GameData& game = *GameData::Instance;
    AudioManager::Instance->PlaySFXFromGroup(SFXGroups::TacoDrop);
    game.m_SuperPinatasOpened = SaturatingAdd(game.m_SuperPinatasOpened, 1);
    // The quest ends in the frame that pays its coins, so that no crash can come between the two.
    QuestManager::Instance->PinataWasBroken();
    // Paid at once and apart from the drawn prize, so doubling doesn't touch it: 3 coins from the
    // quest and 2 from perks give 5 either way.
    game.AddPremiumCoins(QuestManager::Instance->m_ChilicoinsPerQuest + PerkManager::Instance->m_QuestChiliCoins, false,
                         {});
    GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_SUPER_PINATA, game.m_SuperPinatasOpened);

    CheckSpecialRequirements();
    ChooseSuperPrize();
    OfferPrize(static_cast<NPinataPrize>(m_SPinataPrizeType), PinataType::Choza);
}

void PinataManager::BreakAGoldenPinata()
{
    const UIStoreManager& store = *UIStoreManager::Instance;
    const BoostPrize boost = store.m_PrizeType;
    switch (boost) {
    case BoostPrize::NewDawn: m_Popup->FillNewDawnData(Index(boost)); break;
    case BoostPrize::ZantoTaco:
        m_Popup->FillPopupZantoTacoData(Index(boost), InlineGraphID::SUNTACO, store.m_ZantoTacoBoostMult,
                                        PinataType::Golden);
        break;
    case BoostPrize::Fiesta:
        // Shows the multiplier of the same fiesta type that ApplyBoost starts; change the two
        // together.
        m_Popup->FillPopupFiestaData(Index(boost), InlineGraphID::SUNTACO, MultiplierOf(FiestaType::Fiesta4),
                                     PinataType::Golden);
        break;
    case BoostPrize::Carnaval: m_Popup->FillCarnavalData(Index(boost), store.m_CarnavalHappiness); break;
    }
    m_Popup->SetGoldenPositions(true, boost == BoostPrize::NewDawn, false, true);
    m_Popup->DisplayPinataPrize(Index(PinataType::Golden));
    // The boost's cost isn't taken yet; that happens in ApplyGoldenPrize, once the player accepts.
    m_PrizeUnpaid = true;
}

void PinataManager::CheckNormalRequirements()
{
    m_NPrizeProbs = GatedWeights(m_NormalPrizeProbs);
}

void PinataManager::CheckSpecialRequirements()
{
    m_SPrizeProbs = GatedWeights(m_SpecialPrizeProbs);
}

// Works on a copy, so the configured tables keep their values and a closed prize can come back
// later. A weight of 0 leaves its share to the others: closing the 20 in 50, 30 and 20 makes the
// odds 50 and 30 out of 80.
PinataManager::PrizeWeights PinataManager::GatedWeights(PrizeWeights weights) const
{
    if (!m_ZantaSalsaPermission)
        weights[Index(NPinataPrize::ZantaSalsa)] = 0;
    // Reaching the daily limit exactly is enough to close the prize.
    if (GameData::Instance->m_PremiumCoinThisDay >= GameData::Instance->MaxChilicoinPerDay())
        weights[Index(NPinataPrize::Chilicoins)] = 0;
    // Without this gate the chef prize could be drawn when no chef can rise, and
    // GetRestaurantToLevelUpChef would have only zero weights to choose from.
    if (!CanUpgradeChef())
        weights[Index(NPinataPrize::ChefUpgrade)] = 0;
    return weights;
}

void PinataManager::ChooseNormalPrize()
{
    // The tutorial outranks the debug switch, and both skip the gated weights, so a forced prize
    // comes up even if its gate is closed.
    if (TutorialManager::Instance->ForcePinataToGiveFiesta())
        m_NPinataPrizeType = NPinataPrize::Fiesta;
    else if (DEBUG_FORCE_NORMAL_PINATA)
        m_NPinataPrizeType = DEBUG_NORMAL_FORCEDPRIZE;
    else
        m_NPinataPrizeType = static_cast<NPinataPrize>(Choose(m_NPrizeProbs));
}

void PinataManager::ChooseSuperPrize()
{
    if (TutorialManager::Instance->ForceSuperPinataToGiveZantoTaco()) {
        m_SPinataPrizeType = SPinataPrize::SZantoTaco;
    } else if (DEBUG_FORCE_SUPER_PINATA) {
        m_SPinataPrizeType = DEBUG_SUPER_FORCEDPRIZE;
        Log::Info("debug forced to: {}", EnumName(m_SPinataPrizeType));
    } else {
        m_SPinataPrizeType = static_cast<SPinataPrize>(Choose(m_SPrizeProbs));
    }
}

bool PinataManager::CanUpgradeChef() const
{
    // With no restaurant owned, any_of is false and the prize stays closed.
    return TutorialManager::Instance->ChefsUnlocked()
        && std::ranges::any_of(CityBuilder::Instance->Owned(),
                               [](const Restaurant* restaurant) { return restaurant->M_ChefLevel() < MAXCHEFLEVEL; });
}

// The greener the chef, the likelier the lesson.
void PinataManager::SetChefArrayProbs()
{
    ReinitializeChefArray();
    for (int restaurant = 0; restaurant < CityBuilder::Instance->m_RestaurantCount; ++restaurant) {
        // A level of 0 is treated as 1, which keeps the division below from dividing by zero. The
        // weight falls with the square of the level: level 1 gets 100, level 2 gets 25 and level 3
        // gets 11.
        const int level = std::max(CityBuilder::Instance->At(restaurant).M_ChefLevel(), 1);
        // A chef at the top level keeps the 0 from the reset and can't be drawn.
        if (level < MAXCHEFLEVEL)
            m_ChefProbs[restaurant] = 100 / (level * level);
    }
}

void PinataManager::ReinitializeChefArray()
{
    // Without the reset, a chef who has reached the top since the last draw would keep an old
    // weight.
    m_ChefProbs.fill(0);
}

int PinataManager::GetRestaurantToLevelUpChef()
{
    // Levels change between piñatas, so the weights are built anew for each draw.
    SetChefArrayProbs();
    return Choose(m_ChefProbs);
}

// The super piñata's prizes are the normal ones from richer tables.
void PinataManager::OfferPrize(NPinataPrize prize, PinataType type)
{
    const bool super = type == PinataType::Choza;
    const auto drawSize = [this](const Pair& sizes, const Pair& weights) {
        // One draw settles both members: with sizes 2 and 5 and weights 3 and 1, index 1 comes up
        // once in four and gives an amount of 5.
        m_PrizeIndex = Choose(weights);
        m_PrizeAmount = static_cast<float>(sizes[m_PrizeIndex]);
    };

    switch (prize) {
    case NPinataPrize::ZantaSalsa:
        // Here m_PrizeIndex names the ingredient, not a place in a pair of sizes, and PayPrize
        // passes it to the inventory as such.
        m_PrizeIndex = Inventory::Instance->GetIngredientFromStock(m_PrizeAmount, super);
        m_Popup->FillPopupIngredientData(Index(prize), m_PrizeIndex, m_PrizeAmount, type);
        break;
    case NPinataPrize::ZantoTaco:
        super ? drawSize(m_SpTacosMultiplier, m_SpTacosProbs) : drawSize(m_TacosMultipliers, m_TacosProbs);
        m_Popup->FillPopupZantoTacoData(Index(prize), InlineGraphID::SUNTACO, m_PrizeAmount, type);
        break;
    case NPinataPrize::Fiesta:
        // No size is drawn: the fiesta's strength comes from its type, and the pop-up shows the
        // one that isn't doubled.
        m_Popup->FillPopupFiestaData(Index(prize), InlineGraphID::SUNTACO, MultiplierOf(FiestaOf(type, false)), type);
        break;
    case NPinataPrize::Chilicoins:
        super ? drawSize(m_SpChiliCoinValues, m_SpChiliCoinProbs) : drawSize(m_ChiliCoinValues, m_ChiliCoinProbs);
        m_Popup->FillPopupChilicoinData(Index(prize), InlineGraphID::CHILICOIN, m_PrizeAmount, type);
        break;
    case NPinataPrize::ZantoTip:
        super ? drawSize(m_SpZantoTipMultipliers, m_SpZantoTipProbs) : drawSize(m_ZantoTipMultipliers, m_ZantoTipProbs);
        m_Popup->FillPopupZantoTipData(Index(prize), InlineGraphID::TPSTACO, m_PrizeAmount, type);
        break;
    case NPinataPrize::ChefUpgrade:
        // The restaurant is fixed at the offer, so the chef shown is the one that PayPrize later
        // upgrades. The debug choice applies to normal piñatas only.
        m_RestChefPrize = DEBUG_FORCE_CHEF_LVUP_REST && !super ? DEBUG_CHEF_LVUP_REST : GetRestaurantToLevelUpChef();
        m_Popup->FillPopupChefUpgrade(Index(prize), m_RestChefPrize, type);
        break;
    }
    m_Popup->SetGoldenPositions(false, false, super, prize != NPinataPrize::Chilicoins);
    m_Popup->DisplayPinataPrize(Index(type));
    // Arms the payment: ApplyPrizes pays nothing unless this is set, and clears it as it pays.
    m_PrizeUnpaid = true;
}

// Choosing

void PinataManager::AcceptButtonClick()
{
    // Paying clears this flag, so a second press on the button does nothing.
    if (m_ProcessingPinata)
        ApplyPrizes(false, false);
}

void PinataManager::FreeButtonClick()
{
    if (!m_ProcessingPinata)
        return;
    // Nothing is paid on this click; the doubled prize is paid through ApplyPrizesByVideoAd.
    if (TutorialManager::Instance->GetTutoVideoAdPopupPermission())
        PopUpManager::Instance->DisplayVideoAdTuto(true);
    else
        AdManager::Instance->TryShowVideoAd(true);
}

void PinataManager::ApplyPrizesByVideoAd()
{
    // Doesn't ask for m_ProcessingPinata, since a video may end late; ApplyPrizes decides by
    // m_PrizeUnpaid.
    ApplyPrizes(true, true);
}

void PinataManager::PremiumButtonClick()
{
    if (!m_ProcessingPinata)
        return;

    GameData& game = *GameData::Instance;
    const bool super = m_CurPinataType == PinataType::Choza;
    // If the coins don't suffice, the method leaves before touching the offer, so the player can
    // still accept the prize or try again.
    if (!game.SpendPremiumCoin(super ? game.m_DoubleSuperPinataCost : game.m_DoubleNormalPinataCost))
        return PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Mid, CoinType::MiniPremiumStore);

    // Must be tested before ApplyPrizes, because PayPrize doubles m_PrizeAmount and the 1 would
    // then read 2.
    if (!super && m_NPinataPrizeType == NPinataPrize::Chilicoins && m_PrizeAmount == 1)
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::DUPLICATE_CHILICOIN_WITH_CHILICOIN, 0);
    ApplyPrizes(true, false);
}

void PinataManager::ClosePopupProtocol()
{
    // Closes the pop-up without paying anything.
    m_ProcessingPinata = false;
    m_Popup->ForceQuit();
}

// Paying

void PinataManager::ApplyPrizes(bool doubled, bool withAds)
{
    // A video can pay out after the player has taken the prize as it was.
    if (!std::exchange(m_PrizeUnpaid, false)) {
        // The prize is already paid, so just the processing mark is dropped; without this it could
        // stay up.
        m_ProcessingPinata = false;
        return;
    }
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
    ClosingPopupProcedure();
    AudioManager::Instance->StopSFXLoop();

    // The doubled and withAds arguments have no effect on a golden piñata, whose boost has a
    // single size and logs its own event.
    switch (m_CurPinataType) {
    case PinataType::Normal:
        ApplyNormalPrize(doubled);
        QuestManager::Instance->UpdateQuestStatus(QuestType::OpenPinata, 1);
        TutorialManager::Instance->m_TUTOPinata->IncidentCheck(Incident::PopupFinished, 0);
        SendAnalyticsEvent(doubled, withAds, std::string(EnumName(m_NPinataPrizeType)), false);
        SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TalismanPinata, 0, false);
        break;
    case PinataType::Choza:
        ApplyChozaPrize(doubled);
        SendAnalyticsEvent(doubled, withAds, std::string(EnumName(m_SPinataPrizeType)), true);
        TutorialManager::Instance->m_TUTOChoza->IncidentCheck(Incident::PopupFinished, 0);
        break;
    case PinataType::Golden: ApplyGoldenPrize(); break;
    }
}

void PinataManager::ClosingPopupProcedure()
{
    m_ProcessingPinata = false;
    m_Popup->ClosingPopupProcedure();
    ComboManager::Instance->FreezeCombo(false);
}

void PinataManager::ApplyNormalPrize(bool doubled)
{
    PayPrize(m_NPinataPrizeType, PinataType::Normal, doubled);
    // Runs after the payment on purpose: m_PrizeAmount is doubled by now, so 3 ingredients taken
    // twice count as 6 for the quest.
    if (m_NPinataPrizeType == NPinataPrize::ZantaSalsa)
        QuestManager::Instance->UpdateQuestStatus(QuestType::FindIngredientPinata, SaturateToInt(m_PrizeAmount));
    else if (m_NPinataPrizeType == NPinataPrize::Chilicoins)
        QuestManager::Instance->UpdateQuestStatus(QuestType::FindChilicoinPinata, SaturateToInt(m_PrizeAmount));
}

void PinataManager::ApplyChozaPrize(bool doubled)
{
    // Unlike a normal prize, this one doesn't advance the quests for found ingredients or
    // chilicoins.
    PayPrize(static_cast<NPinataPrize>(m_SPinataPrizeType), PinataType::Choza, doubled);
}

void PinataManager::PayPrize(NPinataPrize prize, PinataType type, bool doubled)
{
    // Changes the member itself, so it may happen once per offer; the exchange in ApplyPrizes sees
    // to that. Fiestas and chef upgrades don't use the amount and look at the doubled argument
    // instead.
    if (doubled)
        m_PrizeAmount *= 2;

    switch (prize) {
    case NPinataPrize::ZantaSalsa:
        return Inventory::Instance->AddIngredientToInventory(m_PrizeIndex, SaturateToInt(m_PrizeAmount));
    case NPinataPrize::ZantoTaco:
        // Production counts as at least 1, so a player who makes nothing yet still gets tacos: a
        // multiplier of 50 pays 50.
        return ShowerWithTacos(std::max(TacoManager::Instance->GetSlideBaseProduction(), 1.0) * m_PrizeAmount,
                               SpecialFX::ZANTO_TACO);
    case NPinataPrize::Fiesta: return FiestaManager::Instance->StartFiesta(FiestaOf(type, doubled));
    case NPinataPrize::Chilicoins: return GameData::Instance->AddPremiumCoins(SaturateToInt(m_PrizeAmount), true, {});
    case NPinataPrize::ZantoTip:
        // Same floor as above, but based on what the city makes instead of the slide.
        return ShowerWithTacos(std::max(CityBuilder::Instance->m_CityBaseProduction, 1.0) * m_PrizeAmount,
                               SpecialFX::ZANTO_TIP);
    case NPinataPrize::ChefUpgrade: return UpgradeChef(doubled);
    }
}

void PinataManager::UpgradeChef(bool doubled)
{
    // The amount isn't multiplied here; LevelUpChef receives the doubling as its own argument.
    CityBuilder::Instance->At(m_RestChefPrize).LevelUpChef(m_ChefUpgradeAmount, doubled);
    UIMapManager::Instance->VisitRestaurant(m_RestChefPrize);
    ManagerFX::Instance->Celebrate(SpecialFX::LEVELUP_CHEF, m_RestChefPrize);
}

void PinataManager::ApplyGoldenPrize()
{
    // Read from the store again at payment and kept in the member, since ApplyBoost and the
    // analytics event both use it.
    m_BoostPrize = UIStoreManager::Instance->m_PrizeType;
    // The boost depends on the spending: without enough coins it isn't applied.
    if (GameData::Instance->SpendPremiumCoin(UIStoreManager::Instance->m_SelectedCost))
        ApplyBoost();
    AudioManager::Instance->PlaySFXSpecific(SFXID::PremiumPurchase0);
    AnalyticsService::Instance()->LogEvent("PURCHASED_BOOST",
                                           {{AnalyticParam::CUSTOM_TYPE, std::string(EnumName(m_BoostPrize))}});
}

void PinataManager::ApplyBoost() const
{
    switch (m_BoostPrize) {
    case BoostPrize::NewDawn: return CityBuilder::Instance->ApplyNewDawn();
    case BoostPrize::ZantoTaco:
        return ShowerWithTacos(UIStoreManager::Instance->GetZantoTacoAmount(), SpecialFX::ZANTO_TACO);
    // Must stay the type whose multiplier BreakAGoldenPinata shows.
    case BoostPrize::Fiesta: return FiestaManager::Instance->StartFiesta(FiestaType::Fiesta4);
    case BoostPrize::Carnaval:
        CityBuilder::Instance->ApplyCarnaval();
        return ManagerFX::Instance->PlayFX(SpecialFX::CARNAVAL, 0);
    }
}

void PinataManager::SendAnalyticsEvent(bool doubled, bool withAds, const std::string& type, bool superPinata)
{
    const std::string kind = superPinata ? "SUPER" : "NORMAL";
    // Tells how the prize was taken: a super piñata logs SUPER when accepted as it is, SUPER_AD
    // when doubled by a video and SUPER_COIN when doubled with coins.
    const char* way = !doubled ? "" : withAds ? "_AD" : "_COIN";
    AnalyticsService::Instance()->LogEvent(
        "PINATA_OPENED", {{AnalyticParam::REWARD_TYPE, type}, {AnalyticParam::PINATA_TYPE, kind + way}});
    // Only a doubling by video counts as a rewarded event, for example NORMAL_P_AD.
    if (doubled && withAds)
        FBEventManager::Instance->LogFBRewardedEvent(kind + "_P_AD", type);
}

} // namespace zanto
