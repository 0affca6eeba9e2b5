#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <vector>

namespace zanto {

class MapButtonData;
class TacoLegacyAnimController;
class UICenterOnChild;

// The minimap above the city: an icon per restaurant that shows its state and takes the strip there. Its refresh also
// decides which block's buttons and drops are live, so it runs even while the bar is hidden.
class UIMapManager : public TacoBase, public Single<UIMapManager> {
public:
    // Showing and hiding
    void OpeningOverlay();
    void ClosingOverlay(bool tryPlayParticles);
    void TryShowMap(bool show);
    void ShowMap(bool show);

    // Icons
    void UpdateMapIcons();
    void UpdateMapIconsByDrag() { UpdateMapIcons(); }
    void ChangeIconStatus(int id, MapIconStatus status);
    void UpdateHighlightFrames(int indexToShow);
    void UpdateMapButtons(int restaurantsOwned);
    void CalcPoints(int steps);
    int GetCenteredObject() const { return m_IconSelected; }

    // Moving the strip
    void MapButtonPressed(int idx);
    // Brings the city up with that restaurant in the middle.
    void VisitRestaurant(int restaurant);
    void GoToAdjacentRest(int side);
    void GoToForSaleRestaurant();

    UICenterOnChild* m_CityCenterOnChild = nullptr;
    std::vector<MapButtonData*> m_ButtonsData;
    ScrollView* m_Bar = nullptr;
    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    TacoLegacyAnimController* m_MapAnimator = nullptr;
    Node* m_ScreenReference = nullptr;
    // Stretched across the screen; its margins narrow the bar.
    Node* m_MapAreaReference = nullptr;
    Node* m_SliderContent = nullptr;
    int m_StepWidth = 65;
    int m_DistanceBetweenElements = 65;
    float m_BarOffsetRatio = 0.0155f;
    float m_BaseScreenReference = 320;

    bool m_MapPermission = false;
    int m_IconSelected = -1;
    // The bar's scroll value for each centred restaurant.
    std::vector<float> m_Points;

protected:
    void OnFrame(float dt) override;

private:
    float m_OldReferenceWidth = 0;
};

} // namespace zanto
