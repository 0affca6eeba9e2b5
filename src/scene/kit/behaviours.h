#pragma once

#include "core/effects/text_mesh_animated.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/tweens/image_anim.h"
#include "core/tweens/rect_anim.h"
#include "scene/kit/kit.h"

// Behaviour for widgets that have been made already.
namespace zanto::scene {

// Runs `update` in each frame while the node is active: for a look that follows the game, such as a place, a scale, a
// fade or a face that follows the state of its button, and for no rule. What the player may see or do is the rules'
// to say, through a query of theirs with a name, which ShowWhen and UsableWhen ask.
void EveryFrame(Node& node, std::function<void()> update);
// Shows a node while its condition holds, and hides it while it does not. Asked from the parent, so that it reappears.
void ShowWhen(Node& node, std::function<bool()> condition);
// Passes the mouse wheel turned over the node, or over what lies within it, to `turned`, unless a control there takes
// it first. The node then takes touches as a control does, and does nothing with them.
void TakeWheel(Node& node, std::function<void(float notches)> turned);
// Dims and locks a button while its condition does not hold, whatever else locks it.
void UsableWhen(Node& button, std::function<bool()> condition);
// Gives a button's face its look while the rules let the button be pressed, and a grey one while they do not. Buttons
// are switched off in many places, so it looks again each frame; it alone writes the face's sprite.
class LockedFace : public Component {
public:
    LockedFace(const Button& button, Look look);

protected:
    void OnFrame(float dt) override;

private:
    const Button& m_Button;
    Sprite m_Usable;
    Sprite m_Locked;
};
// Adds a LockedFace to the button's parent.
void GreyWhenLocked(Button& button, Look look);
// Greys the face of a button whose price the player cannot pay now. It still answers a tap, with what would help.
// Prices and purses change with every taco, so it looks again each frame; it alone writes the face's ink.
class ShortOfPriceInk : public Component {
public:
    ShortOfPriceInk(const Button& button, Image& face, std::function<bool()> affordable);

    const Image& Face() const { return m_Face; }

protected:
    void OnFrame(float dt) override;

private:
    const Button& m_Button;
    Image& m_Face;
    std::function<bool()> m_Affordable;
};
// Gives the button's face its ink, from the face's parent.
void GreyWhenShort(const Button& button, Image& face, std::function<bool()> affordable);

// The components through which the rules animate things, each wired to what it moves.
ImageAnim& AddFlipbook(Image& image, std::vector<ImageAnim::SAnimation> animations = {});
RecTAnim& AddMover(Node& node);
UIScaleFadeAnim& AddPopIn(Node& owner, std::vector<Image*> images);
TextMeshAnimated& AddAnimatedText(Label& label);

} // namespace zanto::scene
