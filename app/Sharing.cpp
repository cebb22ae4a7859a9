/*
 * Writes a picture to a file, waits until the file exists, then sends a request to the share
 * sheet. ShareScreenshotWithText() uses one fixed file name, deletes the old picture first and
 * picks one of two routines by isFB. Screenshot() reads the screen at the end of the frame and
 * saves it under a dated name before sharing. Answers for the first path come back through
 * callBack() to ShareCallBack(), which notifies the AppShared listeners. Services are looked up at
 * each use, and a missing one is handled where it is needed.
 */
#include "app/Sharing.h"

#include <ctime>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/AppInfo.h"

namespace {

engine::ScreenCapture* capture() { return engine::Engine::get().find<engine::ScreenCapture>(); }
engine::ShareService* shareSheet() { return engine::Engine::get().find<engine::ShareService>(); }
const engine::AppInfo* appInfo() { return engine::Engine::get().find<engine::AppInfo>(); }

// "dd-MM-yyyy_HH:mm:ss" in local time.
std::string dateName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters and a terminating zero, well within the 32 bytes.
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y_%H:%M:%S", &local);
    return text;
}

// Without a share sheet, done is dropped and not called, so listeners in AppShared stay
// subscribed.
void share(const engine::ShareRequest& request, engine::ShareService::Completion done) {
    if (auto* sheet = shareSheet()) sheet->share(request, std::move(done));
    else engine::Log::error("Sharing: no share sheet");
}

}  // namespace

void Sharing::start() { sharing = this; }

void Sharing::onDestroy() {
    // A newer component may have taken over the pointer in its start(), so only the current owner
    // clears it.
    if (sharing == this) sharing = nullptr;
}

float Sharing::width() const { return capture() ? float(capture()->width()) : 0; }
float Sharing::height() const { return capture() ? float(capture()->height()) : 0; }

std::string Sharing::dataPath(const std::string& name) const {
    const engine::AppInfo* app = appInfo();
    // Without AppInfo the path falls back to the working directory, as in "./screenshot.png".
    return (app ? app->persistentDataPath() : std::string(".")) + "/" + name;
}

void Sharing::ShareScreenshotWithText(engine::Sprite texture, bool isFB) {
    const engine::AppInfo* app = appInfo();
    // Stored in the member because delayedShare() reads it later, after its wait for the file.
    url = app ? app->storeWebPage() : std::string();
    std::string path = dataPath(ScreenshotName);
    // The old picture goes first, so the share below can only ever pick up the new one.
    if (engine::Files::exists(path)) engine::Files::remove(path);
    engine::ScreenCapture* screen = capture();
    if (!screen) {
        notWritten(path);
        return;
    }
    // The share waits for the picture only once it is known to be written: a failed write would
    // otherwise leave it waiting for ever.
    if (!texture) {
        // captureToFile() reports through a callback, by which time this component may be gone,
        // hence the weak reference. A supplied texture goes through writePng() below, which
        // returns its result directly.
        engine::Weak<Sharing> self(this);
        screen->captureToFile(path, [self, path, isFB](bool written) {
            if (!self) return;
            if (!written) self->notWritten(path);
            else self->startRoutine(isFB ? self->DelayedFacebookShare(path) : self->delayedShare(path));
        });
    } else if (!screen->writePng(texture, path)) {
        notWritten(path);
    } else {
        startRoutine(isFB ? DelayedFacebookShare(path) : delayedShare(path));
    }
}

void Sharing::notWritten(const std::string& path) {
    engine::Log::error("Sharing: the picture \"" + path + "\" could not be written; nothing is shared");
}

// Looks again every 0.05 seconds with no limit on the number of tries, so start it only for a file
// whose writing has been reported as successful. The path is taken by value because the routine
// outlives the string its caller passed.
engine::Routine Sharing::waitForFile(std::string path) {
    while (!engine::Files::exists(path)) co_await engine::wait(0.05f);
}

engine::Routine Sharing::delayedShare(std::string path) {
    co_await waitForFile(path);
    const engine::AppInfo* app = appInfo();
    engine::ShareRequest request;
    // The request is built only after the wait, when the file it names is known to exist.
    request.file = path;
    request.subject = app ? app->productName() : std::string();
    request.text = "Explore and release your Inner artist as did I\n" + url + "\n";
    share(request, callBack());
}

engine::Routine Sharing::DelayedFacebookShare(std::string path) {
    co_await waitForFile(path);
    engine::ShareService* sheet = shareSheet();
    bool installed = false;
    for (const char* package : {"com.facebook.orca", "com.facebook.katana", "com.example.facebook", "com.facebook.android"})
        if (sheet && sheet->isAppInstalled(package)) installed = true;
    // Nothing is sent when no listed package is found, so ShareCallBack() does not run and the
    // AppShared listeners keep waiting.
    if (!installed) {
        engine::Log::info("Facebook Isn't installed at this device !");
        co_return;
    }
    // This request carries the picture alone: unlike delayedShare(), it sets no subject, text or
    // store address.
    engine::ShareRequest request;
    request.file = path;
    request.targetPackage = "com.facebook.katana";
    share(request, callBack());
}

engine::ShareService::Completion Sharing::callBack() {
    // The sheet answers in a later frame; by then the home scene may be gone.
    engine::Weak<Sharing> self(this);
    return [self](engine::ShareResult result, const std::string& target) {
        if (self) self->ShareCallBack(result, target);
    };
}

void Sharing::ShareCallBack(engine::ShareResult result, const std::string& shareTarget) {
    engine::Log::info("Sharing: " + std::string(engine::shareResultName(result)) +
                      (shareTarget.empty() ? "" : " to " + shareTarget));
    // Any result other than Shared leaves the subscriptions in place for a later attempt.
    if (result != engine::ShareResult::Shared || AppShared.empty()) return;
    // Each subscription is honoured once; the list is emptied first so a listener may subscribe again.
    std::vector<IsShared> listeners = std::move(AppShared);
    AppShared.clear();
    for (auto& listener : listeners)
        if (listener) listener();
}

void Sharing::Screenshot() { startRoutine(GetScreenshot()); }

engine::Routine Sharing::GetScreenshot() {
    // The read waits for the end of the frame, so that it takes a finished picture.
    co_await engine::endOfFrame();
    engine::ScreenCapture* screen = capture();
    if (!screen) {
        engine::Log::error("Sharing: no screen capture; no screenshot taken");
        co_return;
    }
    engine::Sprite texture = screen->readScreen();
    if (!texture) co_return;  // the capture logged why
    Save_Screenshot(texture);
}

void Sharing::Save_Screenshot(const engine::Sprite& texture) {
    // The time stamp in front of the name keeps earlier screenshots from being replaced. It counts
    // whole seconds, so two saves within the same second get the same path.
    std::string path = dataPath(dateName() + "_" + ScreenshotName);
    engine::ScreenCapture* screen = capture();
    if (!screen || !screen->writePng(texture, path)) {
        notWritten(path);
        return;
    }
    startRoutine(DelayedShare_Image(path));
}

engine::Routine Sharing::DelayedShare_Image(std::string path) {
    co_await waitForFile(path);
    engine::ShareRequest request;
    request.file = path;
    request.subject = "Subject goes here";
    request.text = "Hello world!";
    // No completion is passed, so sharing a plain screenshot never reaches ShareCallBack() or the
    // AppShared listeners.
    share(request, nullptr);
}

void Sharing::Clear_SavedScreenShots() {
    const engine::AppInfo* app = appInfo();
    if (!app) return;
    // Files are chosen by pattern, not by name: every PNG listed in the data folder is removed, so
    // keep no other PNG there that must survive.
    for (const std::string& file : engine::Files::list(app->persistentDataPath(), "*.png")) engine::Files::remove(file);
}

void Sharing::describe(engine::TypeBuilder<Sharing>& t) {
    t.field("ScreenshotName", &Sharing::ScreenshotName);
    t.op("Screenshot", &Sharing::Screenshot);
    t.op("Clear_SavedScreenShots", &Sharing::Clear_SavedScreenShots);
}

ENGINE_REGISTER_COMPONENT(Sharing)
