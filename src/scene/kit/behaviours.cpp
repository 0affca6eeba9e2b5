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

class LookReplacer : public Component {
public:
    LookReplacer(Image& face, Sprite given, Sprite worn) : m_Face(face), m_Given(given), m_Worn(worn) { }

protected:
    void OnCreate() override { Start(Watch()); }

private:
    // At the end of the frame the rules have had their say, and nothing has been drawn yet.
    Routine Watch()
    {
        for (;;) {
            co_await EndOfFrame();
            if (m_Face.sprite == m_Given)
                m_Face.sprite = m_Worn;
            co_await NextFrame();
        }
    }

    Image& m_Face;
    Sprite m_Given;
    Sprite m_Worn;
};

} // namespace

void EveryFrame(Node& node, std::function<void()> update)
{
    node.Add<FrameCall>(std::move(update));
}

void UsableWhen(Node& button, std::function<bool()> condition)
{
    auto& group = button.Add<CanvasGroup>();
    EveryFrame(button, [&group, &control = *button.roles.control, condition = std::move(condition)] {
        group.interactable = condition();
        group.alpha = group.interactable && control.interactable ? 1 : 0.45f;
    });
}

void GreyWhenLocked(Button& button, Look look)
{
    // From the parent, so that a hidden button is up to date when it appears.
    EveryFrame(*button.GetNode().Parent(), [&button, usable = ButtonSprite(look), locked = ButtonSprite(Look::Grey)] {
        button.GetImage()->sprite = button.interactable ? usable : locked;
    });
}

void GreyWhenShort(const Button& button, Image& face, std::function<bool()> affordable)
{
    // From the parent, like the locks above. The ink leaves the face that the rules chose alone, and a button that they
    // have switched off keeps the look they gave it.
    EveryFrame(*face.GetNode().Parent(), [&button, &face, affordable = std::move(affordable)] {
        face.ink = !button.interactable || affordable() ? Ink::Plain : Ink::Grey;
    });
}

void ReplaceLook(Image& face, Look given, Look worn)
{
    face.GetNode().Add<LookReplacer>(face, ButtonSprite(given), ButtonSprite(worn));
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
