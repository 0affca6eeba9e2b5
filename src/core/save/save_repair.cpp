#include "core/save/save_repair.h"

#include "core/base/stored_text.h"
#include "core/base/taco_base.h"
#include "core/save/save_keys.h"
#include "core/text/languages.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "tutorials/steps/tuto_help_blocks.h"
#include "tutorials/steps/tuto_main_mecs.h"

namespace zanto {
namespace {

// Restaurants are bought in order, so the last one that shows any sign of its own is the last one bought. In the first
// run a record is written only once its restaurant is bought; a reset leaves every record at level 1, asleep and empty.
int CountRestaurantsFromRecords(const platform::PreferenceStore& prefs)
{
    const bool isFirstRun = prefs.GetInt(SaveKey::GameResets) <= 0;
    for (int restaurant = TacoBase::RESTSIZE - 1; restaurant >= 0; --restaurant) {
        const std::string record = prefs.GetString(SaveKey::RestaurantRecord(restaurant));
        const StoredFields fields(record, '#');
        const bool isBuilt =
            isFirstRun ? !record.empty() : fields.Int(0) > 1 || fields.Int(1, -1) >= 0 || fields.Double(2) > 0;
        if (isBuilt)
            return restaurant + 1;
    }
    return 0;
}

} // namespace

void RepairSave()
{
    using Stage = TUTOMainMecs::LocalStage;
    platform::PreferenceStore& prefs = platform::Prefs();

    // Without a count the city would be bought again over the records of the one that stands.
    const int restaurants = prefs.GetInt(SaveKey::RestaurantCount, -1);
    if (restaurants < 0 || restaurants > TacoBase::RESTSIZE) {
        const int counted = CountRestaurantsFromRecords(prefs);
        // A new game has neither the number nor a record.
        if (counted > 0 || prefs.HasKey(SaveKey::RestaurantCount))
            Log::Warn("The number of restaurants is missing or damaged; their records count {}", counted);
        prefs.SetInt(SaveKey::RestaurantCount, counted);
    }

    // A language that the game does not have would leave every text and font to its fallback; the device's is the one
    // that a new game takes.
    if (prefs.HasKey(SaveKey::Language)) {
        const int language = prefs.GetInt(SaveKey::Language, -1);
        if (language < 0 || language >= Index(GameLanguages::MAX)) {
            Log::Warn("The saved language {} is none that the game has; it takes the device's", language);
            prefs.SetInt(SaveKey::Language, Index(DeviceLanguage().value_or(GameLanguages::EN)));
        }
    }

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
