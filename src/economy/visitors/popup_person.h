#pragma once

#include "economy/crowd/frame_player.h"
#include "engine/component.h"

#include <string>

namespace zanto {

// A random passer-by, or someone in a costume, who livens up a pop-up.
class PopupPerson : public Component {
public:
    void ActivatePerson();
    void TerminatePerson() { m_Active = false; }

    Image* m_Img = nullptr;
    bool m_Botarga = false;

protected:
    void OnFrame(float dt) override;

private:
    void ShowFrame();

    std::string m_PersonID;
    bool m_Active = false;
    FramePlayer m_Frames;
};

} // namespace zanto
