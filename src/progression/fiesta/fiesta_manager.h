#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string>

namespace zanto {

class ImageAnim;
class RotateFiestaController;

// A timed frenzy on the taco screen in which the fiesta's multiplier replaces the combo's.
class FiestaManager : public TacoBase, public Single<FiestaManager> {
public:
    // During a fiesta this starts it anew; the profits keep adding up.
    void StartFiesta(FiestaType type);
    void EndFiesta();
    bool IsOnFiesta() const { return m_OnFiesta; }

    int GetFiestaMultiplier(FiestaType type) const;
    // Like a combo level: one less than the multiplier, and 0 outside a fiesta.
    int GetCurCombo() const { return m_OnFiesta ? m_FiestaCombo - 1 : 0; }

    void AddProfits(double profits);
    void AddADrag();
    std::string GetFiestaProfits() const;

    // By FiestaType.
    std::array<int, 7> m_ComboValues{};
    float m_FiestaDuration = 1;

    CanvasGroup* m_TacoButtonsGroup = nullptr;
    CanvasGroup* m_FiestaGroup = nullptr;
    Node* m_FiestaBarHolder = nullptr;
    Image* m_FiestaBarFiller = nullptr;
    Image* m_FiestaMultiplier = nullptr;
    Label* m_FiestaMultiplierText = nullptr;
    ImageAnim* m_FillerFXAnim = nullptr;
    Node* m_FillerFXRectT = nullptr;
    RotateFiestaController* m_RotateFiestaController = nullptr;

    bool m_OnFiesta = false;
    int m_FiestaLevel = 0;
    int m_FiestaCombo = 1;
    float m_RemainingFiestaTime = 0;
    double m_FiestaProfits = 0;
    int m_DragsDuringFiesta = 0;
    bool m_DidDragsDuringFiesta = false;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    static constexpr float m_DestinationOffset = 5;

    void SetOnFiesta(bool on);
    void ReportAchievements() const;

    Vec2 m_FullPosition;
    Vec2 m_EmptyPositon;
};

} // namespace zanto
