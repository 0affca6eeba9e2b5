#pragma once

#include "core/base/taco_base.h"

#include <string>
#include <vector>

namespace zanto {

class TextMeshAnimated;

// The head-up display: the taco total as a row of digit sprites that counts towards each new value, and the labels
// of the other currencies. It also tallies the rolls of each second for the quick-draw achievement.
class ScoreDisplay : public TacoBase, public Single<ScoreDisplay> {
public:
    // The taco total: counted up from the previous one, or drawn at once.
    void UpdateValues(double score, double prevScore);
    void UpdateValues(double score);
    void UpdateTacoClonerUI();

    // The currency labels.
    void UpdateEcoDisplay(double chiliCoins, double starCoins, double cosmicSeeds);
    void UpdateChilliAmount(int amount);
    void UpdateMedals(int) { } // the medal label waits for the next half tick
    void UpdateGlobalCounters(const std::string& dragTps, const std::string& tps, const std::string& bank);

    // The tally of the running second.
    void AddSlideTacos(double amount);
    void TryUpdateRate();

    static std::string FloatTo4DigitsScale(float value) { return To4DFormat(value); }
    static std::string FloatTo4DigitsScale(double value) { return To4DFormat(value); }
    static std::string TickToTimeFormat(int ticks) { return ToTimeFormat(ticks); }
    static std::string GetTextFromNumber(double number, int maxDigits);
    static std::string GetDragLvl();
    static Sprite GetNumber(char character);

    std::vector<Image*> m_FramesRef; // digit places, rightmost first
    Image* m_Dot = nullptr;
    Image* m_NumberName = nullptr;
    Image* m_TacoIcon = nullptr;
    Sprite m_TacoSprite;
    Sprite m_TacoDoubledSprite;

    TextMeshAnimated* m_ChiliTextAnim = nullptr;
    Label* m_LeftText = nullptr;   // chili coins
    Label* m_CenterText = nullptr; // medals
    Label* m_RightText = nullptr;  // cosmic seeds
    bool m_chiliCoinAllowed = true;
    bool m_medalAllowed = true;
    bool m_seedAllowed = true;

    double m_LastScore = -1; // the total on screen

    // By thousands groups above the first; the last one also serves every larger amount.
    static std::vector<std::string> DefaultScalesLetters()
    {
        return {"", "k", "M", "B", "T", "C", "Q", "S", "Z", "O", "N", "D", "U", "V", "W", "F", "G"};
    }
    std::vector<std::string> m_ScalesLetters = DefaultScalesLetters();

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_Interval = 0.1f;
    static constexpr double m_MultFactor = 0.1;

    void UpdateScore(double value);
    void ShowDigits(const std::string& digits);
    void ShowScaleName(int name);
    void ApplyLayout(int layout);

    int m_CurFramesID = -1;
    bool updating = false;
    float m_ETA = 0;
    double m_currentScore = 0;
    double m_scoreIncrement = 0;
    double m_targetScore = -1;

    double m_CurTickAmount = 0;
    int m_CurDragsPerSecond = 0;
    double m_LastRate = 0;
};

} // namespace zanto
