/*
 * Holds the navigation bar's widgets together with the current world and the locks, and declares
 * the calls that repaint them.
 */
#pragma once

#include "core/base/taco_base.h"

#include <array>

namespace zanto {

// The three world buttons of the navigation bar: marks the current one and keeps the locked ones unusable.
class ScreenButtonController : public TacoBase {
public:
    void TryDisplayState(ButtonState state) { SetCurActiveBtn(state); }
    void SetCurActiveBtn(ButtonState btnState);
    void SetButtonIconSelected(ButtonState btnState);
    void SetBtnState(ButtonState btn, bool enable);
    void SetButtonInteractable(bool tacoBtn, bool cityBtn, bool chozaBtn);
    static bool GetSelectionState(ButtonState a, ButtonState b) { return a == b; }

    Button* m_ToTacoBtn = nullptr;
    Button* m_ToCityBtn = nullptr;
    Button* m_ChozaBtn = nullptr;
    Image* m_ToTacoBg = nullptr;
    Image* m_ToCityBg = nullptr;
    Image* m_ChozaBg = nullptr;
    Image* m_ToTacoIcon = nullptr;
    Image* m_ToCityIcon = nullptr;
    Image* m_ChozaIcon = nullptr;

    // By the index of ButtonState; true means locked, and SetButtonIconSelected then passes the
    // button over.
    std::array<bool, 3> m_BlockedBtnState{};
    ButtonState m_CurState = ButtonState::City;

private:
    // One row of the table that lets the buttons be handled in a loop; its pointers are copies of
    // the members above.
    struct WorldButton {
        ButtonState world;
        Button* button;
        Image* background;
        Image* icon;
    };
    std::array<WorldButton, 3> WorldButtons() const;
};

} // namespace zanto
