/*
 * Starts the analytics platform, obtains the player's consent and forwards events once both are in
 * place. The stored answer is read first, then the platform reports back through OnInitialized,
 * and GetUserConsent either reuses the answer or opens a dialog. Both ways end in
 * CompletePipeline, which starts the collection if granted and calls the waiting callback.
 */
#include "services/analytics/analytics_service.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "platform/analytics.h"
#include "platform/prefs.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

void Send(std::string_view eventId, const AnalyticParams& params)
{
    platform::AnalyticsLog::Parameters named;
    // The platform takes text keys, so each parameter is sent under its enum member's name.
    for (const auto& [param, value] : params)
        named.emplace(EnumName(param), value);
    platform::Analytics().SendEvent(AnalyticsService::ANALYTIC_PREFIX + std::string(eventId), named);
}

} // namespace

void AnalyticsService::OnFirstFrame()
{
    // The answer is stored as the member's index (1 granted, 2 denied), so the order of
    // PermissionStatus must not change.
    hasUserPermission = static_cast<PermissionStatus>(platform::Prefs().GetInt(USER_CONSENT_KEY));
    platform::Analytics().Initialize(std::string(EnumName(Environment)),
                                     Guard([this](bool success) { OnInitialized(success); }));
}

// A start into a pending reset never asks for the consent, and its perks and its reset are reported all the same.
void AnalyticsService::OnInitialized(bool success)
{
    initialized = success;
    if (!success)
        Log::Warn("[Analytics Service] The platform could not be initialised");
    if (MaySend())
        platform::Analytics().StartDataCollection();
}

void AnalyticsService::GetUserConsent(std::function<void(bool)> callback)
{
    // The callback is neither kept nor called in this case, so callers have to wait for
    // Initialized().
    if (!initialized) {
        Log::Error("[Analytics Service] GetUserConsent-> Trying to get consent but Service is not initialized yet.");
        return;
    }
    // Stored before the branch, because a known answer calls it before this method returns. A
    // later call replaces a callback still waiting for the dialog.
    OnAnalyticsPipelineComplete = std::move(callback);
    if (hasUserPermission == PermissionStatus::unknown) {
        AskForConsent();
        return;
    }
    Log::Info("[Analytics Service] Previous Consent status found -> {}", EnumName(hasUserPermission));
    CompletePipeline();
}

void AnalyticsService::AskForConsent()
{
    const DualPopupParams question{
        .leftContext = LanguageData::GetLanguage("Button", "ConsentDeny"),
        .rightContext = LanguageData::GetLanguage("Button", "ConsentAllow"),
        .mainContext = LanguageData::GetLanguage("CorePopups", "AnalyticsConsent"),
        .OnLeftButtonClick = [this] { OnConsentDenied(); },
        .OnRightButtonClick = [this] { OnConsentGiven(); },
    };
    PopUpManager::Instance->DisplayDualOptionPopup(question, DualPopupLayer::LOADING);
}

void AnalyticsService::OnConsentGiven()
{
    Log::Info("[Analytics Service] OnConsentGiven -> StartDataCollection");
    StoreAnswer(PermissionStatus::granted);
}

void AnalyticsService::OnConsentDenied()
{
    Log::Info("[Analytics Service] OnConsentDenied");
    StoreAnswer(PermissionStatus::denied);
}

void AnalyticsService::StoreAnswer(PermissionStatus answer)
{
    // Set before CompletePipeline, which reads the outcome from this field and not from a
    // parameter.
    hasUserPermission = answer;
    platform::Prefs().SetInt(USER_CONSENT_KEY, Index(answer));
    CompletePipeline();
}

void AnalyticsService::CompletePipeline()
{
    const bool granted = hasUserPermission == PermissionStatus::granted;
    // Collection starts before the callback, so events logged from inside the callback find it
    // running.
    if (granted)
        platform::Analytics().StartDataCollection();
    if (OnAnalyticsPipelineComplete)
        OnAnalyticsPipelineComplete(granted);
}

void AnalyticsService::LogEvent(std::string_view eventId, const AnalyticParams& params)
{
    // Events arriving before consent are dropped, not queued for later.
    if (!MaySend())
        return;
    Log::Info("[Analytics Service] LogEvent: {}", eventId);
    Send(eventId, params);
}

void AnalyticsService::LogFTUEEvent(int index)
{
    if (!MaySend())
        return;
    Log::Info("[Analytics Service] LogFTUEEvent: {}", index);
    // The step travels as a parameter and not in the name: index 3 sends V1_FTUE with ID "3".
    Send(STR_FTUE, {{AnalyticParam::ID, std::to_string(index)}});
}

} // namespace zanto
