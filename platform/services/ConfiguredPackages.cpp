/*
 * Answers with the stored list, or throws while a failure text is set.
 */
#include "platform/services/ConfiguredPackages.h"

namespace engine {

std::vector<std::string> ConfiguredPackages::query() {
    if (failure_) throw PackageQueryError(*failure_);
    return packages_;
}

}  // namespace engine
