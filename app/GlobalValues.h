#pragma once
// Values that live for the whole process, shared by every scene, and the two saved values they wrap.
// They take their initial values when the process starts and are never reset by the game.
#include <string>

class GlobalValues {
public:
    // The objects that live for the whole process have been made (ProcessObjects::ensure).
    static inline bool isTemplatesActice = false;
    // A tidy level was chosen on the selection screen; stays true for the rest of the process.
    static inline bool isLevelSelected = false;
    // Level index (0..PlimsyPuzzleModels-1) to play while isLevelSelected is true.
    static inline int CurLevelSelected = 0;
    // Level results shown in this process; the rating prompt opens when it is 2 and moves it to 3.
    static inline int ShowRatePnl = 0;
    // Number of tidy levels: the length of the level catalogue, set when it is created.
    static inline int PlimsyPuzzleModels = 19;

    // Vertical normalised position of the level grid (1 = top), saved as "ScrollPosition".
    static float scrollPos();
    static void scrollPos(float value);
    // Distinct tidy levels completed at least once, saved as "NolvlCompleted".
    static int NolvlCompleted();
    static void NolvlCompleted(int value);

    // Puts every process-wide value back to its start value, as a new process would see it (tests).
    static void resetForNewProcess();
};
