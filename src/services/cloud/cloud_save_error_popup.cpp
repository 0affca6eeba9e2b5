/*
 * Shows the outcome of a cloud save or load and reports back to GameSaveManager when the player
 * closes it. SetupGameSaveError picks the text and mark and remembers the kind, which
 * CloseButtonClick later hands over.
 */
#include "services/cloud/cloud_save_error_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/cloud/game_save_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

struct ResultText {
    ErrorType kind;
    const char* group;
    const char* key;
};

constexpr ResultText ResultTexts[] = {
    {ErrorType::GameSaveSuccess, "GameSave", "android_save_success"},
    {ErrorType::GameSaveFail, "GameSave", "android_save_error"},
    {ErrorType::GameLoadFail, "GameSave", "android_load_error"},
    {ErrorType::GameSaveNFound, "GameSave", "android_save_nFound"},
    {ErrorType::Ignore, "Label", "loading"},
};

} // namespace

void CloudSaveErrorPopup::SetupGameSaveError(ErrorType kind)
{
    m_ErrorType = kind;
    // A kind without a row in ResultTexts leaves the label's earlier text in place.
    if (const auto* text = std::ranges::find(ResultTexts, kind, &ResultText::kind); text != std::end(ResultTexts))
        m_ErrorTxt->SetText(LanguageData::GetLanguage(text->group, text->key));
    m_SuccessMark->SetActive(kind == ErrorType::GameSaveSuccess);
    m_FailureMark->SetActive(kind != ErrorType::GameSaveSuccess);
    // The pop-up is reused, and the previous close left this button disabled.
    m_CloseBtn->interactable = true;
}

Routine CloudSaveErrorPopup::SetCanvasVisibleIn(float delay)
{
    co_await Seconds(delay);
    ShowCanvas(m_Canvas, m_GraphRay, true);
}

void CloudSaveErrorPopup::CloseButtonClick()
{
    ShowCanvas(m_Canvas, m_GraphRay, false);
    m_CloseBtn->interactable = false;
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Top);
    // Passes the kind on and resets it to Ignore in one step, so a repeated close cannot report
    // the same result twice.
    GameSaveManager::Instance->ErrorPopupClosed(std::exchange(m_ErrorType, ErrorType::Ignore));
}

} // namespace zanto
