#include "app/GlobalValues.h"

#include "app/SaveKeys.h"
#include "app/Toast.h"
#include "platform/store/Prefs.h"

float GlobalValues::scrollPos() { return engine::Prefs::getFloat(SaveKeys::ScrollPosition, 1.0f, 0.0f, 1.0f); }
void GlobalValues::scrollPos(float value) { engine::Prefs::setFloat(SaveKeys::ScrollPosition, value); }

// Counted up by one at each first completion: never more than the number of levels.
int GlobalValues::NolvlCompleted() { return engine::Prefs::getInt(SaveKeys::NolvlCompleted, 0, 0, PlimsyPuzzleModels); }
void GlobalValues::NolvlCompleted(int value) { engine::Prefs::setInt(SaveKeys::NolvlCompleted, value); }

void GlobalValues::resetForNewProcess() {
    isTemplatesActice = false;
    isLevelSelected = false;
    CurLevelSelected = 0;
    ShowRatePnl = 0;
    PlimsyPuzzleModels = 19;
    Toast::DropHeld();
}
