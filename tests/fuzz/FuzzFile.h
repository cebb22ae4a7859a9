#pragma once
// A fuzz input written to a file of its own, for readers that take a path: one folder per process
// (in memory where the machine has /dev/shm, so runs are not held up by the disk), the file replaced
// on each input.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

inline std::string fuzzFolder() {
    static const std::string folder = [] {
        std::string pattern = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tidy-fuzz-XXXXXX";
        return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }();
    return folder;
}

inline std::string writeFuzzFile(const char* name, const uint8_t* data, size_t size) {
    std::string path = fuzzFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}
