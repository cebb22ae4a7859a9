// Feeds arbitrary bytes to the reader of assets/settings.json (product facts, links, packages).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    engine::AppSettings::fromText(std::string_view(reinterpret_cast<const char*>(data), size), "settings.json");
    return 0;
}
