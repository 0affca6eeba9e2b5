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
    void ForgetExpedition() { m_Stage = Stage::NotStarted; }

    // The panel's buttons
    void StartTimer();
    void FinishExpedition();

    Stage GetStage() const { return m_Stage; }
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
    int GlobalExpeditionEndTickTime = 0; // a plain figure for callers; the journey counts m_RemainingTicks

    // The map scrolls from one height to the other while the marker follows the route.
    Node* m_ExpeditionMapBG = nullptr;
    float m_OriginHeight = 0; // at the map's own size
    float m_DestinationHeight = 0;
    std::vector<Vec2> m_LinePositions;
    std::vector<Image*> m_MapLines;
    Node* m_GuideOnMap = nullptr;

    Node* m_ParentCanvas = nullptr; // the frame that the pictures fill
    Node* m_ExpeditionStartMap = nullptr;
    Node* m_Journey = nullptr;       // the map and the caravan
    Node* m_ExpeditionSky = nullptr; // carries the landscape and the caravan
    Node* m_Statue = nullptr;
    ImageAnim* m_ExpeditionBurroAnim = nullptr;
    Animator* m_ExpeditionPathAnim = nullptr; // rolls the landscape past the caravan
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

private:
    void ReadRecord();
    void SaveRecord(Stage reached);
    void ChooseWhatToShow();
    void CalculateSizes();
    Routine InitializeOnDelay(float delay);
    void UpdatePositions();
    void UpdateTimer();
    void UpdateCaravan();
    void InitializeFade();
    Routine DoFade();

    Stage m_Stage = Stage::NotStarted;
    std::array<std::string, 4> m_SavedString; // the record's fields as last read or written
    float m_ScaleFactor = 1;                  // of the map
    bool m_Fading = false;
};

} // namespace zanto
