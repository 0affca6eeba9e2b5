#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

class BackgroundController;
class TortillaVisualController;

// Pays for every finished taco, and dresses the tortilla as the current carne.
class TacoManager : public TacoBase, public Single<TacoManager> {
public:
    void CompleteTaco();
    // The tacos of one roll before combo and fiesta; drops, tappers and prizes pay multiples of it.
    double GetSlideBaseProduction() const;

    // The carne's look.
    void UseANewMeat(int carne);
    void UpdateCarne3D(int carne);
    void UpdateSmallPieces(int carne);
    void SetFlyingTacoSprite(int poolIndex);

    bool IsCarneSelected(int carne) const;
    bool IsOnSale(int carne) const;

    // By carne.
    std::vector<Sprite> m_CarneTextures;
    std::vector<int> m_CarnePiecesIDx;
    std::vector<int> m_VeggetablesPiecesIDx;
    std::vector<int> m_FlyingTacoIDx;

    std::vector<Material*> m_FrontTortillaMats;
    std::vector<Image*> m_SmallMeatRenderers;
    std::vector<Image*> m_VeggetablesRenderers;
    std::vector<Image*> m_FlyingTacoRenderers;
    BackgroundController* m_BGController = nullptr;
    TortillaVisualController* m_TortillaVisualController = nullptr;

    // Of the last taco; the production is before the taco cloner.
    int m_CurCombo = 1;
    double m_SlideProduction = 0;

private:
    void PayTaco();
    void PayEclipseTaco();
    void BankTaco();

    int m_CurVisualCarne = 0;
};

} // namespace zanto
