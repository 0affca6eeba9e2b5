/*
 * Fills and lays out the prize pop-up, and draws the bar that flashes when nearly full. The Fill
 * methods write header, picture, description and plate through ShowPrize, Describe and ShowPlate;
 * SetGoldenPositions arranges the nodes and buttons, and DisplayPinataPrize makes the pop-up
 * visible. The same labels and nodes serve one prize after another, so several steps also undo
 * what an earlier prize left.
 */
#include "progression/pinatas/pinata_popup.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/inventory/inventory_data.h"
#include "services/adverts/ad_manager.h"

namespace zanto {
namespace {

// Text keys, by prize.
constexpr std::array m_PinataNames{"zanta_salsa", "zanto_taco", "fiesta", "chili_coins", "zanto_tip", "chef_upgrade"};
constexpr std::array m_BoostNames{"nuevo_dia", "zanto_taco", "fiesta", "carnaval"};

constexpr float FlashPeriod = 0.25f;

// In m_HolderSizes.
constexpr int NumberPlate = 0;
constexpr int NamePlate = 1;

std::string ButtonText(std::string_view key)
{
    return LanguageData::GetLanguage("Button", key);
}

const SpriteList& PrizeIcons(PinataType type)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    if (type == PinataType::Golden)
        return sprites.m_BoostPrizes;
    return type == PinataType::Choza ? sprites.m_SPinataPrizes : sprites.m_NPinataPrizes;
}

} // namespace

void PinataPopup::OnFirstFrame()
{
    // Kept because SetGoldenPositions may give the OK button the free button's size and needs the
    // original to go back.
    m_OKBtnSize = m_RectOKBtn->Size();
}

void PinataPopup::UpdateBarValue(float amount)
{
    // When the amount drops, a flash sprite left over from the alert is replaced. The test needs
    // the old fill, which is overwritten at the end.
    if (amount < m_BarFiller->fillAmount)
        m_BarFiller->sprite = m_BarNormal;
    if (amount > m_AlertZone) {
        // Time is counted per call, so the flash keeps its pace only if this runs once a frame.
        m_FlashETA += Time::Delta();
        if (m_FlashETA > FlashPeriod) {
            m_FlashETA = 0;
            m_Flashing = !m_Flashing;
            m_BarFiller->sprite = m_Flashing ? m_BarFlash : m_BarNormal;
        }
    }
    m_BarFiller->fillAmount = amount;
}

void PinataPopup::SetPinataIconActive(bool active)
{
    m_PinataIcon->SetEnabled(active);
}

void PinataPopup::FillPopupIngredientData(int prize, int ingredient, float amount, PinataType type)
{
    ShowPrize(prize, type);
    const int picture = InventoryData::Instance->GetSpriteID(SlotType::Ingredient, ingredient);
    // Replaces the general prize picture that ShowPrize has just set, so it must follow that call.
    m_PrizeIcon->sprite = SpriteResources::Instance->m_IngredientSprites[picture];
    ShowPlate(NamePlate, "ingredient:", LanguageData::GetLanguage("Ingredients", ingredient) + " x" + ToFixed(amount));
}

void PinataPopup::FillPopupZantoTacoData(int prize, InlineGraphID icon, float amount, PinataType type)
{
    ShowPrize(prize, type);
    ShowPlate(NumberPlate, "bonus:", GetInlineStr(icon) + "x" + ToFixed(amount));
}

void PinataPopup::FillPopupFiestaData(int prize, InlineGraphID icon, float amount, PinataType type)
{
    ShowPrize(prize, type);
    ShowPlate(NumberPlate, "bonus:", GetInlineStr(icon) + "x" + To4DFormat(amount));
}

void PinataPopup::FillPopupChilicoinData(int prize, InlineGraphID icon, float amount, PinataType type)
{
    ShowPrize(prize, type);
    ShowPlate(NumberPlate, "bonus:", GetInlineStr(icon) + To4DFormat(amount));
    // Set after ShowPrize, since Describe switches this button off for each prize. One coin from a
    // normal piñata turns it on; two coins, or one from another kind, don't.
    m_LoneCoinButton->SetEnabled(type == PinataType::Normal && amount == 1);
}

void PinataPopup::FillPopupZantoTipData(int prize, InlineGraphID icon, float amount, PinataType type)
{
    FillPopupFiestaData(prize, icon, amount, type);
}

// The prize indexes m_PinataNames for the golden piñata too. ChefUpgrade is 5, past the four boost
// names, so a golden one can't go through ShowPrize.
void PinataPopup::FillPopupChefUpgrade(int prize, int restaurant, PinataType type)
{
    // The golden piñata has no chef of its own: it keeps its header and tells of the chef as the others do.
    if (type == PinataType::Golden)
        Describe(m_PinataNames[prize]);
    else
        ShowPrize(prize, type);
    m_PrizeIcon->sprite = SpriteResources::Instance->m_RestChefs[restaurant];
    ShowPlate(NamePlate, "restaurant:", CityBuilder::Instance->GetRestaurantName(restaurant));
}

void PinataPopup::FillNewDawnData(int prize)
{
    ShowPrize(prize, PinataType::Golden);
    // The text that ShowPrize wrote moves to the other label, so it is copied before its first
    // place is emptied.
    m_DescriptionBoostText->SetText(m_DescriptionPrizeText->Text());
    m_DescriptionPrizeText->SetText("");
    // This prize has no number or name to show; ShowPlate brings the plate back for a later one.
    m_RectInfoHolder->SetActive(false);
    m_DynamicPrizeInfo->SetText("");
    m_DynamicPrizeText->SetText("");
}

void PinataPopup::FillCarnavalData(int prize, int amount)
{
    ShowPrize(prize, PinataType::Golden);
    ShowPlate(NumberPlate, "happiness", GetInlineStr(InlineGraphID::HAPPY_2) + std::to_string(amount));
}

void PinataPopup::ShowPrize(int prize, PinataType type)
{
    // The two tables differ in length, so the type also sets the range of the prize: 0 to 3 for
    // golden, 0 to 5 otherwise.
    const char* name = type == PinataType::Golden ? m_BoostNames[prize] : m_PinataNames[prize];
    m_PrizeHeader->SetText(
        LanguageData::GetLanguage(type == PinataType::Choza ? "SuperPrizeHeaders" : "PrizeHeaders", name));
    m_PrizeIcon->sprite = PrizeIcons(type)[prize];
    Describe(name);
}

void PinataPopup::Describe(const char* name)
{
    m_DescriptionPrizeText->SetText(LanguageData::GetLanguage("EventPopups", name));
    m_LoneCoinButton->SetEnabled(false);
}

void PinataPopup::ShowPlate(int size, const char* caption, const std::string& value)
{
    m_RectInfoHolder->SetActive(true);
    // The width alone changes, by default 100 for NumberPlate and 140 for NamePlate; the height is
    // kept.
    m_RectInfoHolder->SetSize({m_HolderSizes[size], m_RectInfoHolder->Size().y});
    m_DynamicPrizeInfo->SetText(LanguageData::GetLanguage(STR_LABEL, caption));
    m_DynamicPrizeText->SetText(value);
}

void PinataPopup::SetGoldenPositions(bool isGoldenPinata, bool useBoostDescription, bool superPinata, bool showPrem)
{
    const auto place = [isGoldenPinata](Node* node, Vec2 heights) {
        node->SetY(isGoldenPinata ? heights.x : heights.y);
    };
    place(m_RectHeader, m_HeaderPositions);
    place(m_RectInfoHolder, m_InfoHolderPositions);
    place(m_RectInstructions, m_InstructionsPositions);
    for (Node* particles : m_TransParticles)
        place(particles, m_ParticlesPositions);
    m_RectPrizeIcon->SetPosition(isGoldenPinata ? m_PrizeIconPosBoost : m_PrizeIconPositions);

    if (isGoldenPinata) {
        m_RectOKBtn->SetPosition(m_OKBtnPosBoost);
        m_RectOKBtn->SetSize(m_OKBtnSize);
    } else {
        // Without the premium button the OK button takes the size of the free one, and by default
        // the two are placed at x 60 and x -60.
        m_RectOKBtn->SetPosition(showPrem ? m_OKBtnPos : m_OKBtnPosNoPrem);
        m_RectOKBtn->SetSize(showPrem ? m_OKBtnSize : m_RectFreeBtn->Size());
        m_RectFreeBtn->SetPosition(showPrem ? m_FreeBtnPos : m_FreeBtnNoPremPos);
    }
    UpdateFreeButtonStatus(!isGoldenPinata);
    EnablePremBtn(superPinata, showPrem && !isGoldenPinata);
    (isGoldenPinata && useBoostDescription ? m_DescriptionPrizeText : m_DescriptionBoostText)->SetText("");
}

void PinataPopup::UpdateFreeButtonStatus(bool display)
{
    m_FreeButton->GetNode().SetActive(display);
    if (display) {
        // Availability is read once here, so the button doesn't follow a later change until this
        // runs again.
        LabelFreeButton(AdManager::Instance->IsAvailable());
    } else {
        m_FreeHeaderText->SetText("");
        m_FreeContentText->SetText("");
    }
}

void PinataPopup::UpdatePremButtonStatus(bool display, bool showPrem)
{
    m_PremiumButton->GetNode().SetActive(display);
    if (display) {
        LabelFreeButton(showPrem);
    } else {
        m_PremiumHeaderText->SetText("");
        m_PremiumContentText->SetText("");
    }
}

void PinataPopup::LabelFreeButton(bool available)
{
    // The caption is split over two labels: double and free, or not and available when the button
    // can't be pressed.
    m_FreeButton->interactable = available;
    m_FreeHeaderText->SetText(ButtonText(available ? "double" : "not"));
    m_FreeContentText->SetText(ButtonText(available ? "free" : "available"));
}

void PinataPopup::EnablePremBtn(bool superPinata, bool enable)
{
    const GameData& game = *GameData::Instance;
    // The kind of piñata changes the price alone, which is shown in chili coins and only while the
    // button is active.
    const int price = superPinata ? game.m_DoubleSuperPinataCost : game.m_DoubleNormalPinataCost;
    m_PremiumButton->GetNode().SetActive(enable);
    m_PremiumHeaderText->SetText(enable ? ButtonText("double") : "");
    m_PremiumContentText->SetText(enable ? std::to_string(price) + GetInlineStr(InlineGraphID::CHILICOIN) : "");
}

void PinataPopup::DisplayPinataPrize(int kind)
{
    AudioManager::Instance->LoopSFXSpecific(SFXID::ItemPrize0);
    // One argument picks the Routine overload of ShowPrize, which opens the pop-up; the one with
    // two arguments fills it.
    Start(ShowPrize(kind));
}

Routine PinataPopup::ShowPrize(int kind)
{
    SetCanvasVisible(true);
    (kind == Index(PinataType::Choza) ? m_SuperPrizeParticles : m_PrizeParticles)->Play();
    m_Animator->Play();
    co_await Seconds(m_PrizeDelay);
}

void PinataPopup::ClosingPopupProcedure()
{
    // Which of the two was played isn't remembered, so both are stopped.
    for (ParticleSystem* particles : {m_PrizeParticles, m_SuperPrizeParticles})
        particles->StopAndClear();
    SetCanvasVisible(false);
}

void PinataPopup::ForceQuit()
{
    ClosingPopupProcedure();
}

void PinataPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_PinataCanvas, m_Raycaster, visible);
}

} // namespace zanto
