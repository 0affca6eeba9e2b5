#pragma once

#include "engine/base/enums.h"
#include "engine/component.h"

namespace zanto {

// Which currencies the bar shows. Stars are the medals.
enum class EcoDisplayState { None, ChiliCoins, Chili_Seeds, Chili_Stars, All };
constexpr auto NamesOf(EcoDisplayState)
{
    using enum EcoDisplayState;
    return std::to_array<MemberName<EcoDisplayState>>({{None, "None"},
                                                       {ChiliCoins, "ChiliCoins"},
                                                       {Chili_Seeds, "Chili_Seeds"},
                                                       {Chili_Stars, "Chili_Stars"},
                                                       {All, "All"}});
}

// The currency bar: decides which of its three labels are shown and where. ScoreDisplay writes them.
class UIPurpleManager : public Component, public Single<UIPurpleManager> {
public:
    enum class Alignment { Center, Left, Right, FarLeft, FarRight, None };

    void SetPurpleState(EcoDisplayState state);
    void SetPurpleState(int state) { SetPurpleState(static_cast<EcoDisplayState>(state)); }
    void PurpleStateClick();
    void AdaptForLS();
    void UpdateInfo();
    void SwitchLayer(bool enableLine, Alignment dragAlign, Alignment cityAlign, Alignment bankAlign);

    Node* m_InfoPanel = nullptr;
    Image* m_PurpleAreaLine = nullptr;
    Node* m_DragTPS = nullptr; // chili coins
    Node* m_CityTPS = nullptr; // cosmic seeds
    Node* m_Bank = nullptr;    // medals
    float m_TextOffsetLS = 10;

private:
    EcoDisplayState m_curState = EcoDisplayState::None;
};

} // namespace zanto
