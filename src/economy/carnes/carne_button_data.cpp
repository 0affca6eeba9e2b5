/*
 * Draws one carne's entry in its locked, offered or bought state. Each state method first sets the
 * frame, then the text lines and the button, and finally calls UpdateInfo, which joins the three
 * lines into the visible description. Prices and levels come from CarneManager, and the formatted
 * level and TPD texts from UICarneManager.
 */
#include "economy/carnes/carne_button_data.h"

#include "core/shared/sprite_resources.h"
#include "core/text/language_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "engine/engine.h"

namespace zanto {
namespace {

// In SpriteResources::m_ButtonColors.
constexpr int PurchaseFace = 3;
constexpr int LevelUpFace = 6;

} // namespace

void CarneButtonData::Upgrade()
{
    UICarneManager::Instance->Upgrade(m_CarneID);
}

void CarneButtonData::PurchasedCarne()
{
    ShowFrame(m_BoughtCard, false);
    if (m_CarneID == 0) {
        // Carne 0 has no level-up on offer once bought, and its text lines stay as they were.
        HideButton();
    } else if (CarneManager::Instance->GetCarneLevel(m_CarneID) >= MAXCARNELEVEL) {
        Describe();
        HideButton();
        // Has to follow ShowFrame, which turns this icon off for every state.
        m_MaxLevelIcon->SetEnabled(true);
    } else {
        Describe();
        ShowPrice("levelup", LevelUpFace);
    }
    UpdateInfo();
}

void CarneButtonData::UnlockedCarne()
{
    ShowFrame(m_OfferCard, false);
    Describe();
    ShowPrice("purchase", PurchaseFace);
    UpdateInfo();
}

void CarneButtonData::LockCarne()
{
    ShowFrame(m_LockedCard, true);
    // Emptied so that no name or figures of an earlier state remain beside the question mark.
    m_StrLine1 = m_StrLine2 = m_StrLine3 = "";
    HideButton();
    UpdateInfo();
}

void CarneButtonData::UpdateInfo()
{
    m_Description->SetText(m_StrLine1 + m_StrLine2 + m_StrLine3);
}

void CarneButtonData::SetFlavorText()
{
    // The carne is drawn at random with the last unlocked one as upper bound, independently of
    // m_CarneID, so this entry can show another carne's picture and text.
    const int carne = Random::Int(0, CarneManager::Instance->GetLastUnlockedCarne());
    m_StrLine1 = LanguageData::GetLanguage("Carnes", carne) + ": " + LanguageData::GetLanguage("FlavorCarnes", carne);
    m_CarneImage->sprite = SpriteResources::Instance->m_Carnes[carne];
    UpdateInfo();
}

void CarneButtonData::ShowFrame(Sprite card, bool locked)
{
    m_Holder->sprite = card;
    // Tinting the sprite black leaves just its silhouette while locked; white restores its own
    // colours.
    m_CarneImage->color = locked ? Color::Black() : Color::White();
    m_QuestionMark->SetEnabled(locked);
    m_Lock->SetEnabled(locked);
    m_MaxLevelIcon->SetEnabled(false);
}

void CarneButtonData::Describe()
{
    const UICarneManager& list = *UICarneManager::Instance;
    const std::string name = GetStringColorized(LanguageData::GetLanguage("Carnes", m_CarneID), DorvoColor::YELLOW);
    m_StrLine1 = name + " " + list.GetCarneLevelStr(m_CarneID) + "\n";
    m_StrLine2 = list.GetCarneCurTPDStr(m_CarneID);
    m_StrLine3 = list.GetCarneNextTPDStr(m_CarneID);
    if (!m_StrLine3.empty())
        m_StrLine2 += "\n";
}

// Undoes HideButton as well, since an entry can go from locked to offered: the button is made
// clickable and its background visible again. A price of exactly 0 shows the word for free instead
// of the taco symbol and amount.
void CarneButtonData::ShowPrice(const char* caption, int face)
{
    const double price = CarneManager::Instance->GetCarneCost2(m_CarneID);
    m_Btn->interactable = true;
    m_Btn_BG->SetEnabled(true);
    m_Btn_BG->sprite = SpriteResources::Instance->m_ButtonColors[face];
    m_Header_Btn->SetText(LanguageData::GetLanguage("Button", caption));
    m_Content_Btn->SetText(price == 0 ? LanguageData::GetLanguage("Button", "free")
                                      : GetInlineStr(InlineGraphID::TACO) + To4DFormat(price));
}

// The button object itself stays enabled; it only loses its background, its texts and its response
// to clicks.
void CarneButtonData::HideButton()
{
    m_Btn->interactable = false;
    m_Btn_BG->SetEnabled(false);
    m_Header_Btn->SetText("");
    m_Content_Btn->SetText("");
}

} // namespace zanto
