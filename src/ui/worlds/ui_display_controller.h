#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

class ScreenButtonController;
class UICenterOnChild;

// Intro stands for no world at all, while a prestige reset is pending.
enum class Worlds { Tortilla, City, Choza, Space, Intro };

// Which world buttons the tutorials leave usable.
enum class LockNavBtns { TortillaOnly, NoChoza, AllLock, AllUnlock, CityOnly };

// Switches between the taco screen, the city and the quest hut, and sizes the city strip.
class UIDisplayController : public Component, public Single<UIDisplayController> {
public:
    // With true the request is dropped while an overlay is open, and taco input is left as it is.
    void DisplayTaco(bool ignoreIfMenuDisplayed);
    void DisplayCity(bool ignoreIfMenuDisplayed);
    void DisplayChoza(bool ignoreIfMenuDisplayed);
    // What an overlay's close button does: closes it and restores the belt, the navigation mark and the input.
    void DisplayCurrentWorld();
    void KillTacoInputsBecauseReset();

    void HideTaco();
    void HideCity();
    void HideChoza();
    void SetTacoRefsEnabled(bool enabled);
    void SetCityRefsEnabled(bool enabled);

    bool IsTacoDisplayed() const { return m_curWorld == Worlds::Tortilla; }
    bool IsCityDisplayed() const { return m_curWorld == Worlds::City; }
    bool IsChozaDisplayed() const { return m_curWorld == Worlds::Choza; }
    Worlds M_curWorld() const { return m_curWorld; }
    void M_curWorld(Worlds world) { m_curWorld = world; }
    bool M_isSameWorld() const { return m_nextWorld == m_curWorld; }

    // Navigation locks.
    void UpdateLockState(LockNavBtns tutoPart);
    void ShowSwitchButton(bool showCity, bool showTaco, bool showChoza);
    void SetNavBtnState(ButtonState state, bool enable);

    // The city strip. The size is the number of restaurants owned.
    void UpdateCitySize(int size);
    void ShowCityInfoCanvas(int idx, bool show);
    void EnableCityScroll(bool enable);

    Worlds m_curWorld = Worlds::Tortilla;
    Worlds m_nextWorld = Worlds::Tortilla;
    bool m_Toggling = false;

    ScreenButtonController* m_ScreenBtnCtrl = nullptr;

    Canvas* m_TacoUICanvas = nullptr;
    Camera* m_TacoUICamera = nullptr;
    Camera* m_Taco3DCamera = nullptr;
    std::vector<Camera*> m_TacoCameras;

    Camera* m_CityCamera = nullptr;
    Camera* m_CitySliderCamera = nullptr;
    Camera* m_CityInfoCamera = nullptr;
    Camera* m_RandomDropCamera = nullptr;
    Canvas* m_SliderCanvas = nullptr;
    std::vector<Canvas*> m_CityCanvases;

    // By restaurant.
    std::vector<Canvas*> m_CityInfoCanvases;
    std::vector<Raycaster*> m_CityInfoGraphRays;
    std::vector<Node*> m_CityBlocks;
    std::vector<Node*> m_InfoBlocks;
    std::vector<Node*> m_MiddleSigns;

    Node* m_SliderContent = nullptr;
    Node* m_FinalSign = nullptr;
    UICenterOnChild* m_CenterOnChild = nullptr;
    float m_DistanceBetweenElements = 65;

private:
    bool BeginSwitch(Worlds target, ButtonState button, bool ignoreIfMenuDisplayed);
    void EndSwitch(eContextualBelts belt);
    void HideCityInfo();
};

} // namespace zanto
