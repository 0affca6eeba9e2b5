/*
 * Runs a timed loop that plays idle animations and, after every second idle, lets one of the two
 * characters speak. Each activation hands its loop the current key, and the loop lives only as
 * long as that key stays current.
 */
#include "ui/screens/stats_message_controller.h"

#include "core/text/language_data.h"
#include "core/tweens/image_anim.h"
#include "economy/counters/globe_text_stats.h"

namespace zanto {

void StatsMessageController::SetActive(bool active, bool stats)
{
    // Changing the key on every call retires a loop that is still asleep: it wakes, sees the
    // mismatch and ends. Without this, reopening the screen would leave two loops running.
    ++m_CurKey;
    if (!active)
        return;
    m_OnStats = stats;
    m_IdlesToNextSpeak = IdlesBetweenSpeeches;
    Start(DoAnimate(m_CurKey));
}

Routine StatsMessageController::DoAnimate(std::uint8_t key)
{
    while (key == m_CurKey) {
        // Two idles of 8 seconds put the first line at 16 seconds; with 10 seconds for speaking, a
        // full round takes 26.
        if (m_IdlesToNextSpeak > 0) {
            --m_IdlesToNextSpeak;
            CallRandomIdle();
            co_await Seconds(IdleTime);
        } else {
            m_IdlesToNextSpeak = IdlesBetweenSpeeches;
            CallNextSpeak();
            co_await Seconds(SpeakTime);
        }
    }
}

void StatsMessageController::CallRandomIdle()
{
    (m_OnStats ? m_TacoCamAnim : m_CactusAnim)->Play(IdleAnim);
}

void StatsMessageController::CallNextSpeak()
{
    if (m_CactusTurn) {
        m_CactusAnim->Play(SpeakAnim);
        MakeCactusMessage();
    } else {
        m_TacoCamAnim->Play(SpeakAnim);
        MakeTacoCamMessage();
    }
    // The turn passes even when the message was refused.
    m_CactusTurn = !m_CactusTurn;
}

bool StatsMessageController::MakeCactusMessage()
{
    return MakeMessage(*m_CactusMessage, "cactus");
}

bool StatsMessageController::MakeTacoCamMessage()
{
    return MakeMessage(*m_TacocamMessage, "tacocam");
}

bool StatsMessageController::MakeMessage(GlobeTextStats& globe, const char* line)
{
    if (m_CactusMessage->IS_LIVING() || m_TacocamMessage->IS_LIVING())
        return false;
    globe.MakeMessage(LanguageData::GetLanguage("Dialogs", line));
    return true;
}

} // namespace zanto
