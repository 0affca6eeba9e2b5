#pragma once

#include "core/base/taco_base.h"
#include "progression/pinatas/pinata_types.h"
#include "ui/popups/base_popup.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

class UIScaleFadeAnim;

// Draws the piñata's fill bar on the taco screen, and the pop-up that presents a prize.
class PinataPopup : public BasePopup {
public:
    void UpdateBarValue(float amount);
    void SetPinataIconActive(bool active);

    // `prize` is the prize's index in the tables of its kind of piñata.
    void FillPopupIngredientData(int prize, int ingredient, float amount, PinataType type);
    void FillPopupZantoTacoData(int prize, InlineGraphID icon, float amount, PinataType type);
    void FillPopupFiestaData(int prize, InlineGraphID icon, float amount, PinataType type);
    void FillPopupChilicoinData(int prize, InlineGraphID icon, float amount, PinataType type);
    void FillPopupZantoTipData(int prize, InlineGraphID icon, float amount, PinataType type);
    void FillPopupChefUpgrade(int prize, int restaurant, PinataType type);
    void FillNewDawnData(int prize);
    void FillCarnavalData(int prize, int amount);

    // Layout and buttons.
    void SetGoldenPositions(bool isGoldenPinata, bool useBoostDescription, bool superPinata, bool showPrem);
    void UpdateFreeButtonStatus(bool display);
    void UpdatePremButtonStatus(bool display, bool showPrem);
    void EnablePremBtn(bool superPinata, bool enable);

    // `kind` is a PinataType's value.
    void DisplayPinataPrize(int kind);
    void ClosingPopupProcedure();
    void ForceQuit() override;
    void SetCanvasVisible(bool visible);

    Image* m_BarFiller = nullptr;
    Sprite m_BarNormal;
    Sprite m_BarFlash;
    Image* m_PinataIcon = nullptr;
    float m_AlertZone = 0.9f;

    Canvas* m_PinataCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Image* m_PrizeIcon = nullptr;
    Label* m_PrizeHeader = nullptr;
    Label* m_DynamicPrizeText = nullptr;
    Label* m_DynamicPrizeInfo = nullptr;
    Label* m_DescriptionPrizeText = nullptr;
    Label* m_DescriptionBoostText = nullptr;
    UIScaleFadeAnim* m_Animator = nullptr;
    ParticleSystem* m_PrizeParticles = nullptr;
    ParticleSystem* m_SuperPrizeParticles = nullptr;
    Button* m_FreeButton = nullptr;
    Button* m_PremiumButton = nullptr;
    // A secret: when the prize is a single chili coin, its picture doubles it for a chili coin.
    Button* m_LoneCoinButton = nullptr;
    Label* m_FreeHeaderText = nullptr;
    Label* m_FreeContentText = nullptr;
    Label* m_PremiumHeaderText = nullptr;
    Label* m_PremiumContentText = nullptr;

    Node* m_RectHeader = nullptr;
    Node* m_RectPrizeIcon = nullptr;
    Node* m_RectFreeBtn = nullptr;
    Node* m_RectOKBtn = nullptr;
    Node* m_RectInfoHolder = nullptr;
    Node* m_RectInstructions = nullptr;
    std::vector<Node*> m_TransParticles;

    // The plate's width for a number and for a name.
    std::array<float, 2> m_HolderSizes{100, 140};
    // Heights: x in the golden pop-up, y in the others.
    Vec2 m_HeaderPositions{-45, -23};
    Vec2 m_InfoHolderPositions{-52, -28};
    Vec2 m_InstructionsPositions{144, 166};
    Vec2 m_ParticlesPositions{54, 75};
    Vec2 m_PrizeIconPositions{0, -72};
    Vec2 m_PrizeIconPosBoost{0, -96};
    Vec2 m_FreeBtnPos{-60, -70};
    Vec2 m_FreeBtnNoPremPos{-60, -92};
    Vec2 m_OKBtnPos{0, 33};
    Vec2 m_OKBtnPosBoost{0, 54};
    Vec2 m_OKBtnPosNoPrem{60, 58};
    float m_PrizeDelay = 0.1f; // the wait at the end of the opening

protected:
    void OnFirstFrame() override;

private:
    void ShowPrize(int prize, PinataType type);
    void Describe(const char* name);
    Routine ShowPrize(int kind);
    void ShowPlate(int size, const char* caption, const std::string& value);
    void LabelFreeButton(bool available);

    bool m_Flashing = false;
    float m_FlashETA = 0;
    Vec2 m_OKBtnSize;
};

} // namespace zanto
