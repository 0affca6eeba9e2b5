#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <vector>

namespace zanto {

// Fills the statistics page. The all-time section stays hidden until the first prestige reset.
class UIStatsManager : public TacoBase, public Single<UIStatsManager> {
public:
    // The rows: first those refreshed every tick, then those of this run, then those of all time.
    enum Row {
        ChilicoinsFoundThisDay,
        TimeToNextDay,
        TimePlayedThisReset,
        TacosThisReset,

        CityTPS,
        SunTortillaTPS,
        SunTortillaSwipes,
        IngredientsUsed,
        LuckyChanceTriggered,
        DropsCollectedThisReset,
        LeveledChefsSinceReset,
        PrestigeLevels,
        PinatasOpened,
        SuperPinatasOpened,
        MaxBonusSalsa,
        QuestCompleted,
        ZantaSuertesDone,

        TotalPlayedTime,
        TacosSinceAlways,
        SwipesSinceAlways,
        IngrUsedSinceAlways,
        DropsCollectedSinceAlways,
        GameResets,
        CosmicSeedsSinceAlways,
        RelicUnlocked,
        PerksUnlocked,

        RowCount
    };
    static constexpr Row FirstRunRow = CityTPS;
    static constexpr Row FirstAllTimeRow = TotalPlayedTime;
    static constexpr int HeaderCount = 6;
    static constexpr int FirstAllTimeHeader = 4;

    struct RowLabels {
        Label* description = nullptr;
        Label* value = nullptr;
    };

    void FakeStart();
    void LoadStaticData();
    void RefreshTickValues();
    void DisplayOverlay(bool display);
    void ResetOverlaySlider();

    Canvas* m_SliderCanvas = nullptr;
    Canvas* m_StaticCanvas = nullptr;
    Raycaster* m_StaticGraphRay = nullptr;
    Node* m_SliderMovilCanvasRect = nullptr;
    ScrollView* m_Scroll = nullptr;
    Vec2 m_SmallSize{246, 320}; // of the content without the all-time section
    std::array<Label*, HeaderCount> m_Headers{};
    std::array<RowLabels, RowCount> m_Rows{};
    std::vector<Image*> m_AfterResetTextHolders;

private:
    void FillValues(int first, int end, bool shown);
};

} // namespace zanto
