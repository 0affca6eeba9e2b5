#pragma once

#include "core/effects/text_mesh_animated.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/tweens/image_anim.h"
#include "core/tweens/rect_anim.h"
#include "scene/kit/kit.h"

// Behaviour for widgets that have been made already.
namespace zanto::scene {

// Keeps a look in step with the game.
void EveryFrame(Node& node, std::function<void()> update);
// Dims and locks a button while its condition does not hold, whatever else locks it.
void UsableWhen(Node& button, std::function<bool()> condition);
// Gives a button its look while it can be pressed, and a grey face while it cannot.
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
