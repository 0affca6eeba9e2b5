#include "economy/crowd/crowd_manager.h"

#include "economy/city/city_builder.h"
#include "economy/crowd/barrel_manager.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/crowd/crowd_instantiator.h"
#include "engine/engine.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int NoRestaurant = -5;
constexpr float OutOfSight = 1000;

void Generate(CrowdInstantiator& panel)
{
    panel.GenerateCrowd(panel.Served().GET_BOTARGA_ID());
}

} // namespace

void CrowdManager::FakeStart()
{
    if (initialized)
        return;
    m_canvasIdx.fill(NoRestaurant);
    for (int i = 0; i < PanelCount; ++i) {
        m_CrowdPanels[i]->SetRestaurant(&CityBuilder::Instance->At(i));
        m_CrowdPanels[i]->InitializeCrowd();
    }
    BarrelManager::Instance->FakeStart();
    m_CurrentCanvas = m_SliderGoal->GetGoalIndex();
    ratio = m_CrowdCanvases[0]->Size().x / baseWidth;
    initialized = true;
    CanvasOrder();
    cgt_Ref->FakeStart();
    RestartPhraseTimer();
}

void CrowdManager::OnFrame(float dt)
{
    if (!initialized)
        return;
    UpdatePhrases(dt);
    if (m_restCount != CityBuilder::Instance->m_RestaurantCount)
        ForceReposition();
    if (m_CurrentCanvas != m_SliderGoal->GetGoalIndex()) {
        m_CurrentCanvas = m_SliderGoal->GetGoalIndex();
        CanvasOrder();
    }
}

// Recycling the panels

std::array<int, CrowdManager::PanelCount> CrowdManager::WantedIndexes() const
{
    return {m_CurrentCanvas - 1, m_CurrentCanvas, m_CurrentCanvas + 1};
}

int CrowdManager::CheckIndex(int i) const
{
    return i > CityBuilder::Instance->m_RestaurantCount ? -1 : i;
}

CrowdInstantiator& CrowdManager::MovePanelTo(int idx)
{
    const int panel = PanelOf(idx);
    const bool shown = InRange(m_CityRects, CheckIndex(idx));
    m_CrowdCanvases[panel]->SetPosition(shown ? m_CityRects[idx]->Position()
                                              : m_CityRects[0]->Position() - Vec2{0, OutOfSight});
    m_canvasIdx[panel] = idx;
    m_CrowdPanels[panel]->SetRestaurant(&CityBuilder::Instance->At(std::clamp(idx, 0, TacoBase::RESTSIZE - 1)));
    return *m_CrowdPanels[panel];
}

// Gives a panel that has just moved its restaurant's mood and flags.
void CrowdManager::SettlePanel(int idx)
{
    const int panel = PanelOf(idx);
    Restaurant& restaurant = m_CrowdPanels[panel]->Served();
    if (!restaurant.m_IsAwake && !restaurant.m_ForSale)
        TryMakeProtestAt(restaurant.m_ID);
    BarrelManager::Instance->AssignRestaurantAtBarrel(&restaurant, panel, restaurant.m_ID != idx);
    BarrelManager::Instance->ShuffleUpdate(panel);
}

void CrowdManager::CanvasOrder()
{
    for (const int idx : WantedIndexes()) {
        if (m_canvasIdx[PanelOf(idx)] == idx)
            continue;
        Generate(MovePanelTo(idx));
        SettlePanel(idx);
    }
}

void CrowdManager::ForceReposition()
{
    // A restaurant that fell asleep while loading sets the crowd up before the rest of the city is there.
    const bool firstTime = m_restCount < 0;
    for (const int idx : WantedIndexes()) {
        CrowdInstantiator& panel = MovePanelTo(idx);
        if (firstTime || (panel.Served().m_ForSale && panel.IsCrowdProtesting()))
            Generate(panel);
        SettlePanel(idx);
    }
    m_restCount = CityBuilder::Instance->m_RestaurantCount;
}

void CrowdManager::RegenerateCrowd()
{
    if (!initialized)
        return;
    for (const int idx : WantedIndexes())
        Generate(MovePanelTo(idx));
}

// Moods

bool CrowdManager::IsNearCentre(int restIdx) const
{
    return initialized && std::abs(restIdx - m_CurrentCanvas) <= 1;
}

void CrowdManager::TryMakeProtestAt(int restIdx)
{
    FakeStart();
    if (IsNearCentre(restIdx))
        m_CrowdPanels[PanelOf(restIdx)]->MakePersonsProtest();
}

void CrowdManager::TryMakeCelebrationAt(int restIdx)
{
    if (IsNearCentre(restIdx))
        m_CrowdPanels[PanelOf(restIdx)]->MakePersonsCelebrate();
}

void CrowdManager::TryMakeCelebrationEverywhere()
{
    for (const int idx : WantedIndexes())
        TryMakeCelebrationAt(idx);
}

// Phrases

void CrowdManager::RestartPhraseTimer()
{
    ETA_Message = 0;
    m_TimeToMessage = Random::Real(m_MessageInterval.x, m_MessageInterval.y);
}

void CrowdManager::UpdatePhrases(float dt)
{
    const bool unseen = UIDisplayController::Instance->IsTacoDisplayed();
    ETA_Message += dt;
    if (ETA_Message > m_TimeToMessage) {
        if (!unseen)
            MakeMessage();
        RestartPhraseTimer();
    }
    if (unseen || m_messageIdx != m_CurrentCanvas) {
        cgt_Ref->KillMessage();
        m_messageIdx = m_CurrentCanvas;
    }
}

// Moves the globe's layer over the centred panel and answers that panel; null while the globe is in use.
CrowdInstantiator* CrowdManager::PrepareSpeech()
{
    if (!initialized || cgt_Ref->IsVisible())
        return nullptr;
    m_messageIdx = m_CurrentCanvas;
    m_MessageCanvas->SetPosition(m_CrowdCanvases[PanelOf(m_messageIdx)]->Position());
    return m_CrowdPanels[PanelOf(m_messageIdx)];
}

void CrowdManager::MakeMessage()
{
    if (CrowdInstantiator* panel = PrepareSpeech())
        panel->MessageAppearFromState();
}

void CrowdManager::MakeMessageEvent(RestaurantEvents event)
{
    if (CrowdInstantiator* panel = PrepareSpeech())
        panel->MessageAppearFromEvent(event);
}

void CrowdManager::DisappearMessage()
{
    cgt_Ref->DisappearMessage();
}

// Weights

const std::vector<int>& CrowdManager::M_specialPersonSelectionProbs() const
{
    return m_DDM_Active ? m_specialPersonSelectionProbs_DDM : m_specialPersonSelectionProbs;
}

const std::vector<int>& CrowdManager::M_normalPersonSelectionProbs() const
{
    return m_DDM_Active ? m_normalPersonSelectionProbs_DDM : m_normalPersonSelectionProbs;
}

const std::vector<int>& CrowdManager::M_normalPersonTacoUISelectionProbs() const
{
    return m_DDM_Active ? m_normalPersonTacoUISelectionProbs_DDM : m_normalPersonTacoUISelectionProbs;
}

} // namespace zanto
