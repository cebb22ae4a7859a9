#pragma once
// The installed-package query: which apps are on the device. On the desktop it is a configured list
// (settings, empty by default). A failing query throws PackageQueryError; callers log its text and
// count the package as not installed.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Journal.h"

namespace engine {

struct PackageQueryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PackageQuery {
public:
    virtual ~PackageQuery() = default;

    // Throws PackageQueryError when the list cannot be read.
    std::vector<std::string> installedPackages();
    // Walks the whole list, as the phone's query does; throws like installedPackages.
    bool isInstalled(const std::string& package);

    // {"call":"list","count":N} or {"call":"list","error":"..."}
    const nlohmann::json& journal() const { return journal_.entries(); }

protected:
    virtual std::vector<std::string> query() = 0;

private:
    Journal journal_;
};

}  // namespace engine
