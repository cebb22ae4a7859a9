#pragma once
// The desktop's share sheet: the file is copied into the player's pictures folder (a name that is
// taken gets " (2)", " (3)", ... before its extension) and the share reports shared; a failed copy
// reports not shared with a log line.
#include <string>
#include <string_view>

#include "platform/services/ShareService.h"

namespace engine {

class PicturesFolderShare : public ShareService {
public:
    PicturesFolderShare(Engine& engine, PackageQuery& packages, std::string picturesFolder = defaultPicturesFolder());

    // XDG_PICTURES_DIR (environment, then user-dirs.dirs), else ~/Pictures.
    static std::string defaultPicturesFolder();
    // The pictures folder named by the XDG_PICTURES_DIR line of a user-dirs.dirs file's text
    // (XDG_PICTURES_DIR="$HOME/Pictures"); empty when it names none or no absolute path.
    static std::string picturesFolderFromUserDirs(std::string_view text, const std::string& home);
    // A path in folder for name that no file has yet.
    static std::string freeName(const std::string& folder, const std::string& name);

    const std::string& picturesFolder() const { return folder_; }

protected:
    Outcome deliver(const ShareRequest& request) override;

private:
    std::string folder_;
};

}  // namespace engine
