#pragma once
// Screenshot sharing: writes a picture into the app's data folder as a PNG and hands it to the share
// sheet with an invitation and the store address (or straight to the social app), takes plain
// screenshots, tells listeners once when a share went through, and clears saved pictures.
// The home scene carries one; it publishes itself in `sharing` when it first runs.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/Sprite.h"
#include "platform/services/ShareService.h"

class Sharing : public engine::Component {
    ENGINE_COMPONENT(Sharing)
public:
    using IsShared = std::function<void()>;

    static inline Sharing* sharing = nullptr;
    // Told once when a share has gone through; subscribe again for the next one.
    static inline std::vector<IsShared> AppShared;

    std::string ScreenshotName = "screenshot.png";
    std::string url;

    // The screen's size in pixels (0 without a renderer).
    float width() const;
    float height() const;

    // Writes `texture` (or, when it is empty, a capture of the screen) to ScreenshotName and shares it.
    void ShareScreenshotWithText(engine::Sprite texture, bool isFB);
    void Screenshot();
    void Clear_SavedScreenShots();
    void ShareCallBack(engine::ShareResult result, const std::string& shareTarget);
    void Save_Screenshot(const engine::Sprite& texture);

    void start() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<Sharing>& t);

private:
    engine::Routine delayedShare(std::string path);
    engine::Routine DelayedFacebookShare(std::string path);
    engine::Routine DelayedShare_Image(std::string path);
    engine::Routine GetScreenshot();
    // The engine writes captures once the frame is drawn, so the file is looked for until it exists.
    engine::Routine waitForFile(std::string path);
    void notWritten(const std::string& path);
    std::string dataPath(const std::string& name) const;
    engine::ShareService::Completion callBack();
};
