/*
 * Implements the cycle shared by the lessons: an incident calls Advance, which calls MoveToPart,
 * which saves the part and loads it. It also holds the helpers for the dimmer and for gift
 * analytics.
 */
#include "tutorials/tuto_base.h"

#include "core/save/save_data_manager.h"
#include "core/time/time_manager.h"
#include "engine/engine.h"
#include "services/analytics/analytics_service.h"
#include "tutorials/tutorial_manager.h"
#include "ui/widgets/dimmer_ctrl.h"

namespace zanto {

TUTOBase::TUTOBase(PartStore store) : m_Store(store) { }

void TUTOBase::LoadTutoPart(bool) { }

void TUTOBase::IncidentCheck(Incident, int) { }

void TUTOBase::MoveToPart(int part)
{
    if (m_LogsMoves)
        Log::Info("TUTO: {} GOTO: {}", GetNode().Name(), part);
    (SaveDataManager::Instance->*m_Store.save)(part);
    // Comes after the save because LoadTutoPart reads the part back from the store. It may move on
    // again from inside this call, so the part can be past the requested one on return.
    LoadTutoPart(false);
}

int TUTOBase::GetCurTutoPart() const
{
    return (SaveDataManager::Instance->*m_Store.get)();
}

bool TUTOBase::GetDeactivateObstructionPermission() const
{
    return true;
}

bool TUTOBase::Advance(int from, int to)
{
    if (GetCurTutoPart() != from)
        return false;
    MoveToPart(to);
    return true;
}

void TUTOBase::ShowMask(int stage)
{
    // The stage indexes m_DimmerRectTRef and is not the part number; the list must have an entry
    // for it.
    Director().m_DimmerCtrl->SetMask(m_DimmerRectTRef[stage]);
    Director().m_DimmerCtrl->ShowDimmer(true);
}

Routine TUTOBase::DelayedMaskChange(int stage, float duration)
{
    const int part = GetCurTutoPart();
    Director().m_DimmerCtrl->ShowMask(false);
    co_await Seconds(duration);
    if (GetCurTutoPart() == part)
        ShowMask(stage);
}

TutorialManager& TUTOBase::Director()
{
    return *TutorialManager::Instance;
}

void TUTOBase::LogGiftEvent(std::string_view name)
{
    AnalyticsService::Instance()->LogEvent(
        name,
        {{AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()},
         {AnalyticParam::REAL_TIME, GetDaysPassed(SaveDataManager::Instance->GetInstallDate())}});
}

} // namespace zanto
