#pragma once

#include "engine/component.h"

#include <array>
#include <vector>

namespace zanto {

class CrowdGlobeText;
class CrowdInstantiator;
class UICenterOnChild;
enum class RestaurantEvents;

// The people in the street. Three crowd panels leapfrog along the strip so that the centred restaurant and its two
// neighbours always have one; restaurant i is served by panel i mod 3.
class CrowdManager : public Component, public Single<CrowdManager> {
public:
    static constexpr int PanelCount = 3;

    void FakeStart();
    void RegenerateCrowd();
    void TryMakeProtestAt(int restIdx);
    void TryMakeCelebrationAt(int restIdx);
    void TryMakeCelebrationEverywhere();

    // Phrases
    void MakeMessage();
    void MakeMessageEvent(RestaurantEvents event);
    void DisappearMessage();

    // The scale of every person.
    float GetMultiplier() const { return ratio; }
    // The index itself, or -1 beyond the restaurant for sale.
    int CheckIndex(int i) const;
    const std::vector<int>& M_specialPersonSelectionProbs() const;
    const std::vector<int>& M_normalPersonSelectionProbs() const;
    const std::vector<int>& M_normalPersonTacoUISelectionProbs() const;

    // Who turns up, by weight. The Día de Muertos tables stand in while m_DDM_Active is set.
    bool m_DDM_Active = false;
    std::vector<int> m_specialPersonSelectionProbs = std::vector<int>(14, 10);
    std::vector<int> m_specialPersonSelectionProbs_DDM = std::vector<int>(14, 10);
    std::vector<int> m_normalPersonSelectionProbs = std::vector<int>(30, 10);
    std::vector<int> m_normalPersonSelectionProbs_DDM = std::vector<int>(30, 10);
    std::vector<int> m_normalPersonTacoUISelectionProbs = std::vector<int>(30, 10);
    std::vector<int> m_normalPersonTacoUISelectionProbs_DDM = std::vector<int>(30, 10);

    UICenterOnChild* m_SliderGoal = nullptr;
    std::vector<Node*> m_CityRects;
    std::array<Node*, PanelCount> m_CrowdCanvases{};
    std::array<CrowdInstantiator*, PanelCount> m_CrowdPanels{};
    Node* m_MessageCanvas = nullptr;
    CrowdGlobeText* cgt_Ref = nullptr;
    // Shortest and longest wait between two phrases, in seconds.
    Vec2 m_MessageInterval{};

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float baseWidth = 250;

    static int PanelOf(int restIdx) { return (restIdx + PanelCount) % PanelCount; }
    std::array<int, PanelCount> WantedIndexes() const;
    bool IsNearCentre(int restIdx) const;
    CrowdInstantiator& MovePanelTo(int idx);
    void SettlePanel(int idx);
    void CanvasOrder();
    void ForceReposition();

    void RestartPhraseTimer();
    void UpdatePhrases(float dt);
    CrowdInstantiator* PrepareSpeech();

    bool initialized = false;
    float ratio = 1;
    int m_CurrentCanvas = -1;
    std::array<int, PanelCount> m_canvasIdx{};
    int m_restCount = -1;
    int m_messageIdx = 0;
    float m_TimeToMessage = 0;
    float ETA_Message = 0;
};

} // namespace zanto
