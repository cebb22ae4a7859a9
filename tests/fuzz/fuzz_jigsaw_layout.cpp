// Feeds arbitrary bytes to the jigsaw's layout reader as a data file: every layout record of
// every quest is read and checked, as the jigsaw does when it draws a layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "minigames/jigsaw/JigsawLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json file = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (file.is_discarded()) return 0;
    for (int quest = 0; quest < 4; ++quest) {
        const nlohmann::json* levels = JigsawLayout::levels(file, quest);
        if (!levels) continue;
        for (const nlohmann::json& record : *levels) {
            JigsawLayout layout;
            std::string why;
            if (JigsawLayout::read(record, layout, why))
                for (auto& piece : layout.pieces)
                    if (piece.empty()) __builtin_trap();
        }
    }
    return 0;
}
