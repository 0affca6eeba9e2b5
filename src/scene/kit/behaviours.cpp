#include "scene/kit/behaviours.h"

#include "core/tweens/rect_move.h"

namespace zanto::scene {
namespace {

class FrameCall : public Component {
public:
    explicit FrameCall(std::function<void()> call) : m_Call(std::move(call)) { }

protected:
    void OnFrame(float) override { m_Call(); }

private:
    std::function<void()> m_Call;
};

// Takes the wheel turned over it or over anything within it that does not take the wheel itself; a touch it leaves
// alone.
class WheelTaker : public Control {
public:
    explicit WheelTaker(std::function<void(float)> turned) : m_Turned(std::move(turned)) { }

    bool Wheeled(float notches) override
    {
        m_Turned(notches);
        return true;
    }

private:
    std::function<void(float)> m_Turned;
};

} // namespace

void TakeWheel(Node& node, std::function<void(float notches)> turned)
{
    node.Add<WheelTaker>(std::move(turned));
}

void EveryFrame(Node& node, std::function<void()> update)
{
    node.Add<FrameCall>(std::move(update));
}

void ShowWhen(Node& node, std::function<bool()> condition)
{
    EveryFrame(*node.Parent(), [&node, condition = std::move(condition)] { node.SetActive(condition()); });
}

void UsableWhen(Node& button, std::function<bool()> condition)
{
    auto& group = button.Add<CanvasGroup>();
    EveryFrame(button, [&group, &control = *button.roles.control, condition = std::move(condition)] {
        group.interactable = condition();
        group.alpha = group.interactable && control.interactable ? 1 : 0.45f;
    });
}

LockedFace::LockedFace(const Button& button, Look look)
    : m_Button(button), m_Usable(ButtonSprite(look)), m_Locked(ButtonSprite(Look::Grey))
{
}

void LockedFace::OnFrame(float)
{
    m_Button.GetImage()->sprite = m_Button.interactable ? m_Usable : m_Locked;
}

void GreyWhenLocked(Button& button, Look look)
{
    // From the parent, so that a hidden button is up to date when it appears.
    button.GetNode().Parent()->Add<LockedFace>(button, look);
}

ShortOfPriceInk::ShortOfPriceInk(const Button& button, Image& face, std::function<bool()> affordable)
    : m_Button(button), m_Face(face), m_Affordable(std::move(affordable))
{
}

// The ink leaves the face that the rules chose alone, and a button that they have switched off keeps the look they
// gave it.
void ShortOfPriceInk::OnFrame(float)
{
    m_Face.ink = !m_Button.interactable || m_Affordable() ? Ink::Plain : Ink::Grey;
}

void GreyWhenShort(const Button& button, Image& face, std::function<bool()> affordable)
{
    // From the parent, like the locks above, so that a hidden button is up to date when it appears.
    face.GetNode().Parent()->Add<ShortOfPriceInk>(button, face, std::move(affordable));
}

ImageAnim& AddFlipbook(Image& image, std::vector<ImageAnim::SAnimation> animations)
{
    auto& flipbook = image.GetNode().Add<ImageAnim>();
    flipbook.m_Image = &image;
    flipbook.m_Animations = std::move(animations);
    return flipbook;
}

RecTAnim& AddMover(Node& node)
{
    auto& animation = node.Add<RecTAnim>();
    animation.m_RectTransformMove = &node.Add<RecTMove>();
    return animation;
}

UIScaleFadeAnim& AddPopIn(Node& owner, std::vector<Image*> images)
{
    auto& popIn = owner.Add<UIScaleFadeAnim>();
    popIn.m_Targets = std::move(images);
    return popIn;
}

TextMeshAnimated& AddAnimatedText(Label& label)
{
    auto& text = label.GetNode().Add<TextMeshAnimated>();
    text.m_ThisText = &label;
    return text;
}

} // namespace zanto::scene
