#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <vector>

namespace zanto {

class UIScaleFadeAnim;

// The gift box: it pops in, throws its lid off and leaves the prize behind.
class CityGift : public TacoBase {
public:
    // Returns the seconds until the prize is fully shown.
    float StartAnim(GiftType prizeID);
    // Shows the map's pieces up to and including `pieces`.
    void DisplayMap(int pieces, int newlyAcquired);
    void ClosingProcedure();

    Animator* m_TopAnim = nullptr;
    Animator* m_BotAnim = nullptr;
    ParticleSystem* m_GiftOpenParticles = nullptr;
    ParticleSystem* m_PrizeParticles = nullptr;
    Image* m_BottomPart = nullptr;
    Image* m_TopPart = nullptr;
    Image* m_PrizeImage = nullptr;
    Image* m_MapBG = nullptr;
    std::vector<Image*> m_MapPieces;
    UIScaleFadeAnim* m_GiftAppearAnim = nullptr;
    UIScaleFadeAnim* m_PrizeAppearAnim = nullptr;
    std::vector<UIScaleFadeAnim*> m_MapPiecesAppearAnim;
    float m_AppearDelay = 1;
    float m_OpenDelay = 1;

private:
    Routine OpenGift();
    void ShowPrize();
    void ShowBox(bool show);

    GiftType m_PrizeID = GiftType::none;
};

} // namespace zanto
