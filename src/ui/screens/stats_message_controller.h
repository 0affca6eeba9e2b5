#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zanto {

class GlobeTextStats;
class ImageAnim;

// The cactus and the taco cam, who idle beside the statistics and the options and take turns to say a line.
class StatsMessageController : public Component {
public:
    void SetActive(bool active, bool stats);
    void CallRandomIdle();
    void CallNextSpeak();
    // False while either of the two is still talking.
    bool MakeCactusMessage();
    bool MakeTacoCamMessage();

    static constexpr int IdleAnim = 0;
    static constexpr int SpeakAnim = 1;

    GlobeTextStats* m_CactusMessage = nullptr;
    GlobeTextStats* m_TacocamMessage = nullptr;
    ImageAnim* m_CactusAnim = nullptr;
    ImageAnim* m_TacoCamAnim = nullptr;

private:
    static constexpr int IdlesBetweenSpeeches = 2;
    static constexpr float IdleTime = 8;
    static constexpr float SpeakTime = 10;

    Routine DoAnimate(std::uint8_t key);
    bool MakeMessage(GlobeTextStats& globe, const char* line);

    bool m_OnStats = false;
    bool m_CactusTurn = true;
    std::uint8_t m_CurKey = 0;
    int m_IdlesToNextSpeak = IdlesBetweenSpeeches;
};

} // namespace zanto
