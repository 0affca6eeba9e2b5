#pragma once

#include "engine/component.h"

namespace zanto {

class Painter;

// Draws the top tortilla as it is folded. Behind the crease it leaves the pile, bends round a cylinder and comes back
// as a flap, so it is painted in two layers with the filling between them.
//
// The material gives the crease ("_Point1"), a point ahead of it ("_Point2"), and the two uppermost tortillas with
// their angles; see TortillaVisualController. Both layers are painted in this component's local space.
class TortillaCurl : public Component {
public:
    // The tortilla beneath, and the top one up to where it stands upright.
    void PaintBase(Painter& painter) const;
    // The rest, seen from its underside.
    void PaintFlap(Painter& painter) const;

    const Material* m_Material = nullptr;
    float m_Radius = 100;
    float m_CurlRadius = 1;

    // The filling is squeezed along the roll by a parent that turns with it; this node is kept upright inside.
    Node* m_Filling = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    struct Fold;

    Fold CurrentFold() const;
};

} // namespace zanto
