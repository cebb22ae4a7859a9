/*
 * Answers which links to use from the package query and the application info, and hands them to
 * the URL opener. Each service is looked up when needed, and a missing one is logged rather than
 * passed on as a failure.
 */
#include "app/AppLinks.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AppInfo.h"
#include "platform/services/PackageQuery.h"
#include "platform/services/UrlOpener.h"

namespace AppLinks {

bool isInstalled(const std::string& package, const std::string& errorPrefix) {
    auto* packages = engine::Engine::get().find<engine::PackageQuery>();
    if (!packages) {
        engine::Log::error(errorPrefix + "no installed-package query");
        return false;
    }
    // An exception from the query ends here, so storeLink() simply goes on to its next choice.
    try {
        return packages->isInstalled(package);
    } catch (const std::exception& e) {
        engine::Log::error(errorPrefix + e.what());
        return false;
    }
}

std::string storeLink(const std::string& errorPrefix) {
    const auto* app = engine::Engine::get().find<engine::AppInfo>();
    // Checked before any package is asked about, since both possible links come from this object.
    if (!app) {
        engine::Log::error("no application info: no store link");
        return {};
    }
    // The second store app is asked about only when the first is not there.
    if (isInstalled("com.android.vending", errorPrefix) || isInstalled("com.google.market", errorPrefix))
        return app->storeAppLink();
    return app->storeWebPage();
}

void open(const std::string& url) {
    if (auto* opener = engine::Engine::get().find<engine::UrlOpener>())
        opener->open(url);
    else
        engine::Log::warning("no URL opener; not opening " + url);
}

}  // namespace AppLinks
