#pragma once
// The desktop's asset source: loose files below a folder. Only regular files are read, so a pipe or
// a device left in the folder never blocks the game.
#include "platform/resources/AssetSource.h"

namespace engine {

class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string folder) : folder_(std::move(folder)) {}

    bool has(const std::string& path) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& path, size_t maxBytes, std::string& error) const override;
    std::optional<std::vector<uint8_t>> readStart(const std::string& path, size_t count) const override;
    std::string where() const override { return folder_; }

private:
    std::string file(const std::string& path) const { return folder_ + "/" + path; }
    std::string folder_;
};

}  // namespace engine
