/*
 * Wraps the derived class's list query so that each call that succeeds or throws PackageQueryError
 * leaves one journal entry. The membership test takes the same path, so it is journaled as a list
 * call.
 */
#include "platform/services/PackageQuery.h"

#include <algorithm>

namespace engine {

std::vector<std::string> PackageQuery::installedPackages() {
    try {
        auto list = query();
        journal_.record({{"call", "list"}, {"count", list.size()}});
        return list;
    } catch (const PackageQueryError& e) {
        journal_.record({{"call", "list"}, {"error", e.what()}});
        throw;
    }
}

bool PackageQuery::isInstalled(const std::string& package) {
    auto list = installedPackages();
    return std::find(list.begin(), list.end(), package) != list.end();
}

}  // namespace engine
