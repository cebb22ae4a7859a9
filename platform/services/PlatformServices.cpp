/*
 * Creates the platform services, hands them to the engine and makes each findable by the type
 * callers ask for. Settings are loaded first because the default data folder and the package list
 * come from them, and the package query precedes the share service, which is given a reference to
 * it. The recording option swaps ads, share, review and links; the rest is the same in both modes.
 * The journals are later found through the same types and gathered into one JSON object.
 */
#include "platform/services/PlatformServices.h"

#include "platform/core/Engine.h"
#include "platform/services/AppInfo.h"
#include "platform/services/ConfiguredPackages.h"
#include "platform/services/DesktopReview.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/HouseAds.h"
#include "platform/services/PicturesFolderShare.h"
#include "platform/services/RecordingAds.h"
#include "platform/services/RecordingReview.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/SdlUrlOpener.h"

namespace engine {

// Interface is named by the caller and Impl is deduced. The unique_ptr is moved into the engine,
// so the returned pointer does not own the service.
template <class Interface, class Impl>
static Impl* provideAs(Engine& engine, std::unique_ptr<Impl> impl) {
    Impl* raw = engine.add(std::move(impl));
    engine.provide<Interface>(raw);
    return raw;
}

void PlatformServices::install(Engine& engine, const ServiceOptions& options) {
    AppSettings settings = options.settingsFile.empty() ? AppSettings::loadShipped() : AppSettings::load(options.settingsFile);
    std::string data = options.dataFolder.empty() ? AppInfo::defaultDataFolder(settings.productName) : options.dataFolder;

    auto* packages = provideAs<PackageQuery>(engine, std::make_unique<ConfiguredPackages>(settings.installedPackages));
    engine.emplace<AppInfo>(engine, settings, data);
    provideAs<AnalyticsService>(engine, std::make_unique<FileAnalytics>(data));

    // Declared outside the branches so that the availability set at the end applies to whichever
    // ads were made.
    AdsService* ads;
    if (options.recording) {
        ads = provideAs<AdsService>(engine, std::make_unique<RecordingAds>(engine));
        provideAs<ShareService>(engine, std::make_unique<RecordingShare>(engine, *packages));
        provideAs<ReviewService>(engine, std::make_unique<RecordingReview>(engine));
        provideAs<UrlOpener>(engine, std::make_unique<RecordingUrlOpener>());
    } else {
        ads = provideAs<AdsService>(engine, std::make_unique<HouseAds>(engine));
        provideAs<ShareService>(engine, std::make_unique<PicturesFolderShare>(engine, *packages));
        provideAs<ReviewService>(engine, std::make_unique<DesktopReview>(engine));
        provideAs<UrlOpener>(engine, std::make_unique<SdlUrlOpener>());
    }
    ads->setAvailability(options.ads);
}

template <class Service>
static nlohmann::json journalOf(const Engine& engine) {
    auto* service = engine.find<Service>();
    return service ? service->journal() : nlohmann::json::array();
}

nlohmann::json PlatformServices::journal(const Engine& engine) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object, not an
    // array. Analytics has no entry here.
    return {{"ads", journalOf<AdsService>(engine)},      {"share", journalOf<ShareService>(engine)},
            {"review", journalOf<ReviewService>(engine)}, {"urls", journalOf<UrlOpener>(engine)},
            {"packages", journalOf<PackageQuery>(engine)}, {"app", journalOf<AppInfo>(engine)}};
}

}  // namespace engine
