#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

namespace zanto {

class ImageAnim;

// One restaurant's icon on the minimap.
class MapButtonData : public TacoBase {
public:
    void MapButtonClick();
    void ShowStatus(MapIconStatus status);
    // A gift waits here and the player has never come this far.
    bool HasAGift() const;
    void DisplayGift(bool show);

    int m_ID = 0;
    bool m_HasAGift = false;
    Node* m_RectTransform = nullptr;
    Image* m_Highlight = nullptr;
    Image* m_ButtonImage = nullptr;
    Image* m_StatusImage = nullptr;
    Image* m_IconRestImage = nullptr;
    Image* m_GiftImage = nullptr;
    ImageAnim* m_GiftImageAnim = nullptr;
};

} // namespace zanto
