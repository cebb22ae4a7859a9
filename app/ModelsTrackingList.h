#pragma once
// The level catalogue: TotalCategories[0].TotalModels[i] is the model id of level index i. It is
// the one source of the number of tidy levels: when created it registers itself in `instance` and
// sets GlobalValues::PlimsyPuzzleModels to its length. Authored in Templates/LevelCatalogue and made
// once per process (ProcessObjects), so the home menu and the level scene read the same one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ModelsTrackingList : public engine::Component {
    ENGINE_COMPONENT(ModelsTrackingList)
public:
    struct ModelsTrack {
        std::vector<int> TotalModels;
    };

    static inline ModelsTrackingList* instance = nullptr;
    std::vector<ModelsTrack> TotalCategories;

    // The model id of a tidy level. An index outside the catalogue (a damaged save) is wrapped into it.
    int modelId(int levelIndex) const;
    int levelCount() const;

    void awake() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<ModelsTrackingList>& t);
};

namespace engine {
template <>
struct FieldCodec<ModelsTrackingList::ModelsTrack> {
    static bool read(const Json& j, ModelsTrackingList::ModelsTrack& v, LoadContext& ctx, std::string& e) {
        if (!j.is_object() || !j.contains("TotalModels")) { e = "expected {\"TotalModels\": [ids]}"; return false; }
        return FieldCodec<std::vector<int>>::read(j["TotalModels"], v.TotalModels, ctx, e);
    }
    static Json write(const ModelsTrackingList::ModelsTrack& v, SaveContext& ctx) {
        return Json{{"TotalModels", FieldCodec<std::vector<int>>::write(v.TotalModels, ctx)}};
    }
};
}  // namespace engine
