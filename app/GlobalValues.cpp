#include "app/GlobalValues.h"

#include "app/SaveKeys.h"
#include "platform/store/Prefs.h"

float GlobalValues::scrollPos() { return engine::Prefs::getFloat(SaveKeys::ScrollPosition, 1.0f); }
void GlobalValues::scrollPos(float value) { engine::Prefs::setFloat(SaveKeys::ScrollPosition, value); }

int GlobalValues::NolvlCompleted() { return engine::Prefs::getInt(SaveKeys::NolvlCompleted, 0); }
void GlobalValues::NolvlCompleted(int value) { engine::Prefs::setInt(SaveKeys::NolvlCompleted, value); }

void GlobalValues::resetForNewProcess() {
    isTemplatesActice = false;
    isLevelSelected = false;
    CurLevelSelected = 0;
    ShowRatePnl = 0;
    PlimsyPuzzleModels = 19;
}
