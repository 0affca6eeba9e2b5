/*
 * Shows one gift popup for each odd part from 1 to 5 and moves on to the even part after it when
 * the popup finishes.
 */
#include "tutorials/steps/tuto_map_pieces.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {
namespace {

constexpr int FirstPopup = 11;

} // namespace

TUTOMapPieces::TUTOMapPieces() : TUTOBase({&SaveDataManager::SaveTutoMapPieces, &SaveDataManager::GetTutoMapPieces}) { }

void TUTOMapPieces::LoadTutoPart(bool)
{
    if (!ItsAPopupPart())
        return;
    // Integer division turns parts 1, 3 and 5 into pieces 0, 1 and 2, which gives popups 11, 12
    // and 13. The same offset is added to map1, so the three map gifts must stay consecutive in
    // GiftType.
    const int piece = GetCurTutoPart() / 2;
    Director().DisplayGuidePopup(FirstPopup + piece, this, static_cast<GiftType>(Index(GiftType::map1) + piece), true,
                                 true);
}

void TUTOMapPieces::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::PopupFinished && ItsAPopupPart())
        MoveToPart(GetCurTutoPart() + 1);
}

bool TUTOMapPieces::ItsAPopupPart() const
{
    const int part = GetCurTutoPart();
    return part == 1 || part == 3 || part == 5;
}

} // namespace zanto
