#pragma once

#include "engine/base/enums.h"
#include "tutorials/tuto_base.h"

namespace zanto {

// Has the player start the free taco tapper once, and decides at every load whether the tapper is shown at all.
class TUTOFreeTacoTapper : public TUTOBase {
public:
    enum class LocalStage { Intro, ActivateReady, Deactivate, Ended };
    friend constexpr auto NamesOf(LocalStage)
    {
        using enum LocalStage;
        return std::to_array<MemberName<LocalStage>>(
            {{Intro, "Intro"}, {ActivateReady, "ActivateReady"}, {Deactivate, "Deactivate"}, {Ended, "Ended"}});
    }

    enum class DimmerStage { ActivateTacoTapper };

    TUTOFreeTacoTapper();

    void LoadTutoPart(bool cameFromOffline) override;
    void MoveToStagePart(LocalStage stage);
    LocalStage GetCurStageTutoPart() const;

    bool FreeTacoTapperEnabled() const;
    bool HoldsScreen() const { return m_HoldsScreen; }

private:
    void OnFrame(float dt) override;
    void SkipLesson();
    void LockScreen(bool locked);
    void ShowMask(DimmerStage stage);
    void DelayedMaskChange(DimmerStage stage, float delay);

    bool m_HoldsScreen = false;
};

} // namespace zanto
