#pragma once

#include "platform/mailbox.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zanto::platform {

enum class AuthState { Authenticating, Authenticated };

struct AuthChange {
    AuthState state;
    std::string error; // empty unless signing in failed
};

struct AchievementStatus {
    std::string id;
    bool completed = false;
};

enum class ProfileScreen { Achievements, Leaderboards };

// The desktop's game services: a profile in the data folder with the player's achievements and all-time best scores.
// The scene draws its two screens.
class PlayerProfile {
public:
    using Done = std::function<void(bool success)>;

    PlayerProfile(Mailbox& mailbox, std::filesystem::path file);

    // Signing in
    bool IsAvailable() const { return !m_File.empty(); }
    bool IsAuthenticated() const { return m_Authenticated; }
    void Authenticate();
    void OnAuthChange(std::function<void(AuthChange)> handler) { m_AuthChanges.Set(std::move(handler)); }

    // Achievements. Progress never goes back, and 100 percent completes one.
    void LoadAchievements(std::function<void(const std::vector<AchievementStatus>&)> done);
    void ReportProgress(const std::string& id, double percent, Done done);
    bool IsCompleted(const std::string& id) const;

    // Leaderboards. Each keeps its best score.
    void ReportScore(const std::string& board, std::int64_t score, Done done);
    std::optional<std::int64_t> BestScore(const std::string& board) const;

    // Screens
    void Show(ProfileScreen screen) { m_ScreenRequests.Post(screen); }
    void OnScreenRequest(std::function<void(ProfileScreen)> handler) { m_ScreenRequests.Set(std::move(handler)); }

private:
    template <typename Value>
    void KeepBest(std::map<std::string, Value>& table, const std::string& id, Value value, Done done);
    std::string Load();
    bool Save() const;

    Mailbox& m_Mailbox;
    EventChannel<AuthChange> m_AuthChanges;
    EventChannel<ProfileScreen> m_ScreenRequests;
    std::filesystem::path m_File;
    std::map<std::string, double> m_Progress;
    std::map<std::string, std::int64_t> m_BestScores;
    bool m_Authenticated = false;
    bool m_Unsaved = false;
};

PlayerProfile& GameServices();

} // namespace zanto::platform
