/*
 * Sets the map permission on each load but touches the buttons only while Locked or in Unlock.
 * Unlock is a passing part: it opens everything, shows the map and goes on to Done.
 */
#include "tutorials/steps/tuto_help_blocks.h"

#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "economy/city/ui_map_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {

TUTOHELPBlocks::TUTOHELPBlocks() : TUTOBase({&SaveDataManager::SaveTutoBlocks, &SaveDataManager::GetTutoBlocks}) { }

void TUTOHELPBlocks::LoadTutoPart(bool)
{
    const int part = GetCurTutoPart();
    const bool open = part != Locked;
    // Set before the early return, so that the map stays permitted on loads in Done.
    UIMapManager::Instance->m_MapPermission = open;
    if (part != Locked && part != Unlock)
        return;

    TutorialManager& director = Director();
    director.m_StoreBtn->interactable = open;
    director.m_StoreBtn_Icon->sprite = SpriteResources::Instance->m_BoostStoreIcons[open ? 0 : 2];
    director.m_ScoreLayerSwitchBtn->interactable = open;
    if (open) {
        UIMapManager::Instance->TryShowMap(true);
        MoveToPart(Done);
    }
}

} // namespace zanto
