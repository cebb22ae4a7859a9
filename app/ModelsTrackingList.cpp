/*
 * Turns a level index into a model id and publishes the length of the catalogue when the component
 * awakes. levelCount() is the base of both: it reads category 0 alone and gives 0 when there is no
 * category, so modelId() and awake() can test one number.
 */
#include "app/ModelsTrackingList.h"

#include "app/GlobalValues.h"
#include "app/IndexWrap.h"
#include "platform/core/Log.h"

int ModelsTrackingList::levelCount() const {
    return TotalCategories.empty() ? 0 : int(TotalCategories[0].TotalModels.size());
}

int ModelsTrackingList::modelId(int levelIndex) const {
    int n = levelCount();
    if (n == 0) {
        engine::Log::error("the level catalogue is empty");
        return 0;
    }
    // The index is brought into 0 to n - 1 before the lookup below, which has no bounds check of
    // its own.
    if (levelIndex < 0 || levelIndex >= n) {
        int wrapped = wrapIndex(levelIndex, n);
        engine::Log::warning("level index " + std::to_string(levelIndex) + " is outside the catalogue; playing " +
                             std::to_string(wrapped));
        levelIndex = wrapped;
    }
    return TotalCategories[0].TotalModels[levelIndex];
}

void ModelsTrackingList::awake() {
    instance = this;
    if (levelCount() > 0) GlobalValues::PlimsyPuzzleModels = levelCount();
    else engine::Log::error("the level catalogue is empty; the number of tidy levels stays " +
                            std::to_string(GlobalValues::PlimsyPuzzleModels));
}

void ModelsTrackingList::onDestroy() {
    // The pointer is cleared only by the object it names, so destroying an older catalogue does
    // not unregister a newer one.
    if (instance == this) instance = nullptr;
}

void ModelsTrackingList::describe(engine::TypeBuilder<ModelsTrackingList>& t) {
    t.field("TotalCategories", &ModelsTrackingList::TotalCategories);
}

ENGINE_REGISTER_COMPONENT(ModelsTrackingList)
