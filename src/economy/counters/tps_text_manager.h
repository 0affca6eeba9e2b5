#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

// Shows each gain as an amount with an icon that flies to its counter and fades. The texts are a fixed pool: a gain
// that finds none free is simply not shown.
class TPSTextManager : public TacoBase, public Single<TPSTextManager> {
public:
    // What was gained, which picks the icon and the destination.
    static constexpr int Tacos = 0;
    static constexpr int ChiliCoins = 1;
    static constexpr int Tip = 2;

    // The start is a position on the screen (as Node::WorldPosition gives), or (0, 0) for somewhere by the tortilla.
    void ActivateText(double amount, int sprite, Vec2 tacoPos = {});

    struct TextView {
        Node* node = nullptr;
        Label* label = nullptr;
        Image* icon = nullptr;
    };
    std::vector<TextView> m_TextArray;
    TextView m_PiggyObject;

    Sprite m_TacoSprite;
    Sprite m_TacoDoubledSprite;
    Sprite m_ChiliCoin;
    Node* m_TargetLocation = nullptr;
    Node* m_TargetChilicoin = nullptr;
    Node* m_TargetPiggybank = nullptr;
    Vec2 m_PositionOffset; // the middle of the square in which amounts without a start appear
    float m_TortillaRadius = 0;
    float m_Duration = 1;
    float m_Delay = 0;
    float m_PiggyDuration = 1;
    float m_PiggyDelay = 0;
    Color m_DefaultColor{1, 1, 1, 1};
    std::vector<Color> m_ColorsForText;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    struct Flight {
        TextView view;
        float delay = 0;
        float duration = 1;
        bool active = false;
        Vec2 start{};
        Vec2 distance{};
        float held = 0;
        float progress = 0;
        Color color{};
    };

    void Launch(Flight& flight, double amount, Vec2 from, const Node& target);
    void Advance(Flight& flight, float dt) const;
    void Draw(const Flight& flight) const;

    std::vector<Flight> m_Flights;
    Flight m_TipFlight;
};

} // namespace zanto
