// Feeds arbitrary command lines (arguments split at zero bytes) to the launch option parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/LaunchOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += char(data[i]);
    }
    std::string error;
    auto options = engine::LaunchOptions::parse(args, error);
    if (!options && error.empty()) __builtin_trap();
    return 0;
}
