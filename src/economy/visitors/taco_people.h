/*
 * Holds the figure's identity, which the setters choose, and the frame player that animates it.
 */
#pragma once

#include "economy/crowd/frame_player.h"
#include "engine/component.h"

#include <string>

namespace zanto {

// The figure that rises beside the plate: who it is, and its looping animation.
class TacoPeople : public Component {
public:
    static constexpr int GUIDE_ID = 15;

    void SetID();
    void SetIDForced();
    void SetGuideID(bool tuto, bool eclipse);
    void Play(bool isGuide, bool isTuto, bool isEclipse, bool isForced);
    void Stop();

    const std::string& ID() const { return m_ID; }
    bool IsSpecial() const { return special; }
    // Changed only when SetID picks an ordinary person, so it keeps the last one while a special
    // person is shown.
    int NormalPersonID() const { return m_tempNormalPersonID; }
    // SetID fills this for ordinary people too, so check IsSpecial first.
    int SpecialPersonID() const { return personID; }

    Image* m_Img = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    void BecomeSpecial(int id);
    void ShowFrame();

    std::string m_ID;
    int personID = 0;
    int m_tempNormalPersonID = 0;
    bool special = false;
    bool m_playing = false;
    FramePlayer m_Frames;
};

} // namespace zanto
