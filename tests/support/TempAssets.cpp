/*
 * Swaps the shared list of asset sources for one led by a fresh temporary folder, and puts the
 * previous list back on destruction, so instances that overlap must be destroyed in reverse order
 * of creation.
 */
#include "support/TempAssets.h"

#include <fstream>
#include <random>

#include "platform/resources/FolderAssetSource.h"

namespace testsupport {

TempAssets::TempAssets(Overlay overlay) : previous_(engine::Assets::sources()) {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("tidy-assets-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    std::vector<engine::Assets::Source> sources{std::make_shared<engine::FolderAssetSource>(root_.string())};
    if (overlay == OverGame) sources.insert(sources.end(), previous_.begin(), previous_.end());
    engine::Assets::setSources(sources);
}

TempAssets::~TempAssets() {
    engine::Assets::setSources(previous_);
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::write(const std::string& relative, const std::string& text) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testsupport
