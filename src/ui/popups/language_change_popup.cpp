/*
 * Asks for confirmation before a language change. The choice waits in m_ChangeTo while the
 * question is open; Accept applies and saves it, runs the exit protocol and reloads the scene
 * behind the loading screen, while Cancel only closes the pop-up.
 */
#include "ui/popups/language_change_popup.h"

#include "core/lifecycle/loading_manager.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/ui_options_manager.h"

namespace zanto {

Routine LanguageChangePopup::SetCanvasVisibleIn(float secs, GameLanguages lang)
{
    m_LangChangeDescription->SetText(LanguageData::GetLanguage("MiscPopups", "confirm_lang"));
    m_Accept->SetText(LanguageData::GetLanguage("Button", "yes"));
    m_Cancel->SetText(LanguageData::GetLanguage("Button", "no"));
    m_ChangeTo = lang;
    co_await Seconds(secs);
    SetCanvasVisible(true);
}

void LanguageChangePopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_LanguageChangeCanvas, m_GraphRay, show);
}

void LanguageChangePopup::OptionButtonClick()
{
    // A stored language with no button in the list changes nothing here.
    if (const int current = SaveDataManager::Instance->GetLanguage(); InRange(m_Buttons, current))
        m_Buttons[current]->interactable = false;
}

// The layer stays open: the reload starts everything afresh. The options screen beneath never closes, so what its
// switches hold is saved here.
void LanguageChangePopup::AcceptButtonClick()
{
    LanguageData::Instance()->m_lang = m_ChangeTo;
    SetCanvasVisible(false);
    // Everything that must outlast the reload is saved before it, the language as its plain index.
    SaveDataManager::Instance->SaveLanguage(Index(m_ChangeTo));
    UIOptionsManager::Instance->SaveChangedNotifs();
    GameData::Instance->ExitProtocol(false);
    LoadingManager::Instance->Show();
    // The reload is put off so that the loading screen can come up first.
    After(1, [this] { ReloadScene(); });
}

void LanguageChangePopup::CancelButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

void LanguageChangePopup::ReloadScene()
{
    Scene::Reload();
}

} // namespace zanto
