#pragma once

#include "core/text/languages.h"
#include "ui/popups/base_popup.h"

#include <vector>

namespace zanto {

// Confirms a chosen language, stores it and reloads the scene.
class LanguageChangePopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, GameLanguages lang);
    void SetCanvasVisible(bool show);
    // Greys out the button of the language in use.
    void OptionButtonClick();
    void AcceptButtonClick();
    void CancelButtonClick();
    void ReloadScene();

    Canvas* m_LanguageChangeCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_LangChangeDescription = nullptr;
    Label* m_Cancel = nullptr;
    Label* m_Accept = nullptr;
    std::vector<Button*> m_Buttons; // by GameLanguages
    GameLanguages m_ChangeTo{};
};

} // namespace zanto
