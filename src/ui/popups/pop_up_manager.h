#pragma once

#include "core/base/taco_base.h"
#include "ui/popups/popup_types.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

class CityGiftPopup;
class CloudSaveConfirmationPopup;
class CloudSaveErrorPopup;
class CloudSavePopup;
class DualOptionPopup;
class ErrorPopup;
class ExternalLinksPopup;
class LanguageChangePopup;
class MessagePopup;
class MoreCoinsPopup;
class NewRelicPopup;
class NotificationsPopup;
class RedditAdvicePopup;
class SuccessPopup;
class VideoAdTutoPopup;
class WelcomePopup;
class ZantoShopPopupSuccess;

// Owns the three stacked pop-up layers and their frames. There is no queue: a layer holds one pop-up, and a request
// for a busy layer is refused unless it is forced. Each pop-up shows its own content after the wait it is given.
class PopUpManager : public TacoBase, public Single<PopUpManager> {
public:
    static constexpr float Refused = -1;
    static constexpr int m_PopupWidth = 167;
    static constexpr std::array<int, 6> m_PopupHeights{100, 124, 160, 180, 210, 254};
    static constexpr float m_Delay = 0.25f;

    // Opens a layer and answers the seconds after which the content should show, or Refused.
    float DisplayPopupOfSize(PopUpSize size, PopUpColor color, PopUpLayer layer, bool forced);
    // A forced request leaves the old content showing. A caller that cannot know what that is clears it with this.
    void HideContentsOn(PopUpLayer layer);
    void HidePopup(PopUpLayer layer, bool unlockInput);
    void TryHidePopup(PopUpLayer layer, bool unlockInput) { HidePopup(layer, unlockInput); }
    // Closes a layer and gives the taco its input back if the taco screen is what lies behind.
    void HidePopupOverWorld(PopUpLayer layer);
    void AdjustPopupSize(PopUpLayer layer, PopUpSize from, PopUpSize to);
    Routine TurnOffPopupCamera();

    bool IsPopupActive() const;
    bool IsTheOnlyOneBeingDisplayed(PopUpLayer layer) const;
    void SetPopupType(PopupRankType rank) { m_CurPopupRankType = rank; }

    // A random event takes the screen: first the open pop-ups are put out of sight, then their layers are freed.
    void ProcessIntruderPopups();
    void SolvePopupConflict();

    // One operation per pop-up, each with its layer and size.
    bool TryDisplayWelcomeScreen();
    void DisplayVideoAdTuto(bool cameFromPinata);
    void DisplayMoreCoinsPopup(PopUpLayer layer, CoinType type);
    bool DisplayNotificationsPopup();
    bool DisplayZantoShopPopupSuccess(PremiumItemType type, float value, bool forced);
    void DisplayErrorPopup(ErrorType errorType);
    void DisplaySuccessPopup(ErrorType notActuallyAnError);
    void DisplayChangeLanguagePopup(int changeTo);
    void DisplayMessagePopup(int idx);
    void DisplayRedditAdvice();
    void DisplayExternalLinkPopup();
    void DisplayCloudSavePopup();
    void DisplayCityGiftPopup(GiftType type);
    void DisplaySyncConfirmationPopup(const std::string& date, bool saveMode);
    void DisplayCloudSaveErrorPopup(ErrorType error);
    void DisplayNewRelicPopup();
    void DisplayDualOptionPopup(const DualPopupParams& params, DualPopupLayer layer);

    // The layers, by PopUpLayer.
    std::array<Animator*, PopUpLayerCount> m_Animators{};
    std::array<Image*, PopUpLayerCount> m_PopupBGs{};
    std::array<Camera*, PopUpLayerCount> m_PopupCameras{};
    std::array<Canvas*, PopUpLayerCount> m_PopupBGCanvas{};
    std::array<Raycaster*, PopUpLayerCount> m_PopupGraphRays{};
    std::array<bool, PopUpLayerCount> m_IsDisplaying{};
    float m_FrameScale = 1; // screen units to a unit of m_PopupWidth and m_PopupHeights

    // Every pop-up's content, so that one which an event pushed aside does not surface with the next.
    struct Content {
        Canvas* canvas = nullptr;
        Raycaster* raycaster = nullptr;
    };
    std::vector<Content> m_Contents;

    PopupRankType m_CurPopupRankType = PopupRankType::None;
    PopupRankType m_SavedPopupRankType = PopupRankType::None;

    WelcomePopup* m_WelcomePopup = nullptr;
    MoreCoinsPopup* m_MoreCoinsPP = nullptr;
    ZantoShopPopupSuccess* m_ZantoShopSuccessPP = nullptr;
    ErrorPopup* m_ErrorPP = nullptr;
    VideoAdTutoPopup* m_VideoAdTutoPP = nullptr;
    SuccessPopup* m_SucccessPP = nullptr;
    LanguageChangePopup* m_LangChangePP = nullptr;
    NotificationsPopup* m_NotifsPP = nullptr;
    MessagePopup* m_MessagePP = nullptr;
    RedditAdvicePopup* m_RedditAdvicePP = nullptr;
    ExternalLinksPopup* m_ExternalLinkPP = nullptr;
    CityGiftPopup* m_CityGiftPP = nullptr;
    NewRelicPopup* m_NewRelicPP = nullptr;
    DualOptionPopup* m_DualOptPP = nullptr;
    CloudSavePopup* m_CloudSavePP = nullptr;
    CloudSaveConfirmationPopup* m_CloudSaveConfirmPP = nullptr;
    CloudSaveErrorPopup* m_CloudSaveErrorPP = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_SpeedAdjust = 2;

    float Open(PopUpSize size, PopUpLayer layer, bool forced);
    void OpenAnyway(PopUpSize size, PopUpLayer layer);
    void DisplayLayer(PopUpSize size, PopUpLayer layer, PopUpColor color);
    Routine WaitAndDisplayLayer(PopUpSize size, PopUpLayer layer, PopUpColor color);
    Routine TurnOffLayer(int idx);
    void SetLayerEnabled(int idx, bool enabled);
    void SetFrameHeight(int idx, float height);

    // Opening a layer bumps its count, which calls off any turn-off still pending from before.
    std::array<unsigned, PopUpLayerCount> m_Openings{};
    std::array<bool, PopUpLayerCount> m_IsClosing{};

    // The change of frame height under way.
    bool m_Adjusting = false;
    int m_AdjustLayer = 0;
    float m_From = 0;
    float m_To = 0;
    float m_CurTime = 0;
};

} // namespace zanto
