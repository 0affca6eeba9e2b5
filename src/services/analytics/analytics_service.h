#pragma once

#include "core/base/enums.h"
#include "core/base/singleton_as_component.h"
#include "engine/base/enums.h"

#include <map>
#include <string>
#include <string_view>

namespace zanto {

using AnalyticParams = std::map<AnalyticParam, std::string>;

// Asks once for the player's consent, and passes the game's events on only when it was given.
class AnalyticsService : public SingletonAsComponent<AnalyticsService> {
public:
    enum class AnalyticsEnvironment { development, production };
    friend constexpr auto NamesOf(AnalyticsEnvironment)
    {
        using enum AnalyticsEnvironment;
        return std::to_array<MemberName<AnalyticsEnvironment>>(
            {{development, "development"}, {production, "production"}});
    }
    enum class PermissionStatus { unknown, granted, denied };
    friend constexpr auto NamesOf(PermissionStatus)
    {
        using enum PermissionStatus;
        return std::to_array<MemberName<PermissionStatus>>(
            {{unknown, "unknown"}, {granted, "granted"}, {denied, "denied"}});
    }

    static constexpr const char* USER_CONSENT_KEY = "QSV-user-consent";
    static constexpr const char* ANALYTIC_PREFIX = "V1_";
    static constexpr const char* STR_FTUE = "FTUE";

    bool Initialized() const { return initialized; }
    // Calls back with whether consent is granted: at once when it is known, else when the player has answered.
    void GetUserConsent(std::function<void(bool granted)> callback);

    void LogEvent(std::string_view eventId, const AnalyticParams& params);
    // A step of the first-run intro.
    void LogFTUEEvent(int index);

    AnalyticsEnvironment Environment = AnalyticsEnvironment::production;
    bool initialized = false;
    PermissionStatus hasUserPermission = PermissionStatus::unknown;

protected:
    void OnFirstFrame() override;

private:
    void OnInitialized(bool success);
    void AskForConsent();
    void OnConsentGiven();
    void OnConsentDenied();
    void StoreAnswer(PermissionStatus answer);
    void CompletePipeline();
    bool MaySend() const { return initialized && hasUserPermission == PermissionStatus::granted; }

    std::function<void(bool)> OnAnalyticsPipelineComplete;
};

} // namespace zanto
