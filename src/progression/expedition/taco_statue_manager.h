#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

class ImageAnim;

// The expedition to the solar temple and its panel: paid for in tacos, an hour's journey by donkey caravan, and at its
// end the taco statue, where a ritual can be started.
class TacoStatueManager : public TacoBase, public Single<TacoStatueManager> {
public:
    enum class Stage { NotStarted, Travelling, Arrived, Statue };

    void FakeStart();
    void OnTickPassed();
    void TrySaveTicks();
    // Ends the expedition in memory, so that nothing writes back the record that a reset has deleted.
    void ForgetExpedition();

    // The panel's buttons
    void StartTimer();
    void FinishExpedition();

    Stage GetStage() const;
    double GetExpeditionCost() const;
    std::string GetSavedString() const;
    void TryUpdateSeeds(const std::string& seeds);
    void UpdateVisuals();

    // Debug aids
    void DEBUGACCELERATOR() { DEBUGTIME = true; }
    void DEBUGClearPref();

    int m_MaxStatueTime = 3600;
    int m_IgnoreTicks = 100; // the map stands still for the journey's first ticks
    int m_RemainingTicks = 0;
    bool DEBUGTIME = false;

    // The map scrolls from one height to the other while the marker follows the route.
    Node* m_ExpeditionMapBG = nullptr;
    float m_OriginHeight = 0;
    float m_DestinationHeight = 0;
    std::vector<Vec2> m_LinePositions;
    std::vector<Image*> m_MapLines;
    Node* m_GuideOnMap = nullptr;

    Node* m_ExpeditionStartMap = nullptr;
    Node* m_Caravan = nullptr;
    Node* m_Statue = nullptr;
    ImageAnim* m_ExpeditionBurroAnim = nullptr;
    ImageAnim* m_ExpeditionPathAnim = nullptr;
    ImageAnim* m_ExpeditionPathBGAnim = nullptr;
    Image* m_FadeImg = nullptr;

    Node* m_ExpeditionHeader = nullptr;
    Node* m_StatueHeader = nullptr;
    Button* m_StartExpeditionBtn = nullptr;
    Label* m_StartExpeditionCostTxt = nullptr;
    Node* m_ExpeditionTimeHolder = nullptr;
    Label* m_ExpeditionTimeCounter = nullptr;
    Button* m_EndExpeditionBtn = nullptr;
    Button* m_StartTacoRitualBtn = nullptr;
    Node* m_SeedCounterHolder = nullptr;
    Label* m_SeedCounter = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    void ReadRecord();
    void SaveRecord();
    void Arrive();
    void ChooseWhatToShow();
    void UpdatePositions();
    void UpdateTimer();
    void UpdateCaravan();
    void InitializeFade();
    void DoFade(float dt);

    bool m_HasExpeditionStarted = false;
    bool m_HasExpeditionFinished = false;
    bool m_CanStatueBeShown = false;
    bool m_TimeIsPassing = false;

    bool m_Fading = false;
    bool m_ReversedFade = false;
    float m_FadeETA = 0;
};

} // namespace zanto
