#pragma once
// Installed packages from a fixed list: the desktop's query (the list comes from the app settings)
// and the tests' (which can also make the query fail).
#include <optional>

#include "platform/services/PackageQuery.h"

namespace engine {

class ConfiguredPackages : public PackageQuery {
public:
    explicit ConfiguredPackages(std::vector<std::string> packages = {}) : packages_(std::move(packages)) {}

    void setPackages(std::vector<std::string> packages) { packages_ = std::move(packages); }
    // While set, every query throws PackageQueryError with this text.
    void setFailure(std::optional<std::string> message) { failure_ = std::move(message); }

protected:
    std::vector<std::string> query() override;

private:
    std::vector<std::string> packages_;
    std::optional<std::string> failure_;
};

}  // namespace engine
