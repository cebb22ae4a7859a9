// Feeds arbitrary bytes to the jigsaw's layout reader as the data folder's data.json: the file is
// read within its size limit, then every layout record of every quest is read and checked, as the
// jigsaw does when it draws a layout.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzFile.h"
#include "minigames/jigsaw/JigsawLayout.h"
#include "platform/files/Files.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    auto text = engine::Files::readText(writeFuzzFile("data.json", data, size), size_t(1) << 20);
    if (!text) return 0;
    nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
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
