#pragma once

#include "core/base/taco_base.h"
#include "economy/crowd/frame_player.h"
#include "engine/component.h"

#include <string>

namespace zanto {

// A figure behind a restaurant's counter: the cook at work, or a diner.
class ChefController : public TacoBase {
public:
    enum class ChefStates {
        IDLE,
        TAKE_OUT_SPATULA,
        FLIPPING_TACOS,
        PUT_DOWN_SPATULA,
        BEGIN_WRAP,
        WRAPPING,
        END_WRAP,
        SERVE_TACO,
        MAX
    };

    struct Woken {
        bool wasClient;
        bool wasEnabled;
    };

    // A diner comes only every other time, unless forced.
    Woken WakeUp(bool forced);
    void Sleep();
    // Vanishes without the fade.
    void SleepAll();
    void SetAnimation(const std::string& animType);
    void Randomize();
    // Chooses what the cook does next; false when he repeats what he is doing.
    bool SelectChefAnimation();

    bool m_isChef = true;
    int m_RestaurantID = 0;
    float m_WakeUpDuration = 0.5f;
    Image* m_Image = nullptr;

    ChefStates m_ChefState = ChefStates::IDLE;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    std::string Prefix() const;
    bool IsInSight() const;
    void Fade(float dt);
    void Draw();
    void EatOrRest();
    void Enter(ChefStates state);

    std::string animID;
    FramePlayer m_anim;
    float ETA_WakeUp = 0;
    bool wakingUp = false;
    bool goToSleep = false;
    bool m_isAwake = true;
    int m_LoopsForFlippingOrWrapping = 0;
    int m_CurLoops = 0;
};

} // namespace zanto
