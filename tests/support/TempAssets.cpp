/*
 * Points the global resource roots at a fresh random folder on construction and restores the
 * earlier roots on destruction, so nested instances must end in reverse order.
 */
#include "support/TempAssets.h"

#include <fstream>
#include <random>

#include "platform/resources/Resources.h"

namespace testsupport {

TempAssets::TempAssets(Overlay overlay) : previousRoots_(engine::Resources::roots()) {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("tidy-assets-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    std::vector<std::string> roots{root_.string()};
    if (overlay == OverGame) roots.insert(roots.end(), previousRoots_.begin(), previousRoots_.end());
    engine::Resources::setRoots(roots);
}

TempAssets::~TempAssets() {
    engine::Resources::setRoots(previousRoots_);
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::write(const std::string& relative, const std::string& text) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before
    // returning.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testsupport
