#include "core/save/save_repair.h"

#include "core/base/taco_base.h"
#include "core/save/save_keys.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "tutorials/steps/tuto_help_blocks.h"
#include "tutorials/steps/tuto_main_mecs.h"

namespace zanto {

void RepairSave()
{
    using Stage = TUTOMainMecs::LocalStage;
    platform::PreferenceStore& prefs = platform::Prefs();

    // The main lesson ends with the second restaurant.
    const int stored = prefs.GetInt(SaveKey::TUTOMainMecs);
    const bool isPastLesson = prefs.GetInt(SaveKey::RestaurantCount) >= 2 || prefs.GetInt(SaveKey::GameResets) > 0;
    if (isPastLesson && (stored <= Index(Stage::Intro) || stored > Index(Stage::ResetSeq)))
        prefs.SetInt(SaveKey::TUTOMainMecs, Index(Stage::FinishPreReset));

    // Only this format has the lesson's key, and the marker was saved when it left the intro.
    const int part = prefs.GetInt(SaveKey::TUTOMainMecs);
    if (part != Index(Stage::Intro)) {
        prefs.SetString(SaveKey::CreatedData, "DONE");
        prefs.SetInt(SaveKey::Version, TacoBase::CURVERSION);
    }

    // Nothing but that lesson would ever open the store.
    if (part > Index(Stage::MoveTutos) && prefs.GetInt(SaveKey::TUTOHELPBlocks) == TUTOHELPBlocks::Locked)
        prefs.SetInt(SaveKey::TUTOHELPBlocks, TUTOHELPBlocks::Unlock);
}

} // namespace zanto
