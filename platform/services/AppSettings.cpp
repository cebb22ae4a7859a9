/*
 * Turns JSON text into settings where a value from the file replaces the built-in one only after
 * passing its check. The two loaders differ in where the text comes from and how log lines name
 * it; both then go through fromText, which parses, and fromJson, which starts from a default
 * object and overwrites it field by field. A failure ends in a log line and a usable object, so
 * callers cannot tell from the result that a default was kept.
 */
#include "platform/services/AppSettings.h"

#include <algorithm>
#include <iterator>
#include <regex>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/services/UrlOpener.h"

namespace engine {

namespace {

bool plainText(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    // The bytes are taken as unsigned because a signed char would make UTF-8 bytes from 0x80 up
    // negative, hence below 0x20, and refuse accented names. The length limit likewise counts
    // bytes, not characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

bool packageId(const std::string& s) {
    // The closing + demands at least one dot: com.tidystudio.tidyup matches, while tidyup alone or
    // com.2day does not.
    static const std::regex pattern(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
    return s.size() <= 255 && std::regex_match(s, pattern);
}

bool versionNumber(const std::string& s) {
    // One to four parts of up to five digits each: 1.0.0 passes, 1.0.0.0.0 and 1.0b do not.
    static const std::regex pattern(R"(\d{1,5}(\.\d{1,5}){0,3})");
    return std::regex_match(s, pattern);
}

bool hostName(const std::string& s) {
    // Hyphens may not begin or end a label, and no scheme, port or slash gets through;
    // AppInfo::storeWebPage adds the scheme and path around this value.
    static const std::regex pattern(R"([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*)");
    return s.size() <= 253 && std::regex_match(s, pattern);
}

bool mailAddress(const std::string& s) {
    // It goes into a mailto link unescaped, so nothing that would end the address part.
    static const std::regex pattern(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
    return s.size() <= 254 && std::regex_match(s, pattern);
}

bool promotionText(const std::string& s) {
    if (s.empty() || s.size() > 300) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool link(const std::string& s) { return UrlOpener::isAllowed(s); }

struct Reader {
    const std::string& source;

    template <class Valid>
    void read(const nlohmann::json& object, const char* pointer, const char* key, std::string& into, Valid valid) {
        // On entry, into holds the default, which is why the log lines can quote it and the
        // failing branches leave it alone. The is_string test must come before valid, since
        // get<std::string> throws on other types.
        auto it = object.find(key);
        if (it == object.end()) {
            Log::warning("Settings: " + source + ": " + pointer + " is missing; using \"" + into + "\"");
        } else if (!it->is_string() || !valid(it->get<std::string>())) {
            Log::error("Settings: " + source + ": " + pointer + " is not valid; using \"" + into + "\"");
        } else {
            into = it->get<std::string>();
        }
    }
};

}  // namespace

AppSettings AppSettings::fromJson(const nlohmann::json& json, const std::string& source) {
    AppSettings s;
    if (!json.is_object()) {
        Log::error("Settings: " + source + " is not a JSON object; using the built-in settings");
        return s;
    }
    Reader r{source};
    r.read(json, "/productName", "productName", s.productName, plainText);
    r.read(json, "/version", "version", s.version, versionNumber);
    r.read(json, "/identifier", "identifier", s.identifier, packageId);
    r.read(json, "/storeHost", "storeHost", s.storeHost, hostName);
    r.read(json, "/feedbackAddress", "feedbackAddress", s.feedbackAddress, mailAddress);

    r.read(json, "/promotion", "promotion", s.promotion, promotionText);

    auto maker = json.find("makerPage");
    if (maker == json.end() || !maker->is_object()) {
        // Both links keep their defaults here, because neither read below is reached.
        Log::error("Settings: " + source + ": /makerPage must be an object with \"web\" and \"app\" links");
    } else {
        r.read(*maker, "/makerPage/web", "web", s.makerPageWeb, link);
        r.read(*maker, "/makerPage/app", "app", s.makerPageApp, link);
    }

    if (auto packages = json.find("installedPackages"); packages != json.end()) {
        if (!packages->is_array()) {
            Log::error("Settings: " + source + ": /installedPackages is not a list; using none");
        } else {
            for (size_t i = 0; i < packages->size(); ++i) {
                // A bad entry drops only itself; the others keep their order in the file.
                const auto& p = (*packages)[i];
                if (p.is_string() && packageId(p.get<std::string>()))
                    s.installedPackages.push_back(p.get<std::string>());
                else
                    Log::error("Settings: " + source + ": /installedPackages/" + std::to_string(i) +
                               " is not a package id; skipped");
            }
        }
    }

    // A key read above but absent from this list would still take effect, yet be logged as
    // ignored.
    static const char* known[] = {"productName", "version",   "identifier",       "storeHost",
                                  "feedbackAddress", "makerPage", "installedPackages", "promotion"};
    for (auto& [key, value] : json.items())
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            Log::warning("Settings: " + source + ": unknown field /" + key + " ignored");
    return s;
}

// The shipped file is a few hundred bytes: a far larger one is not read.
constexpr size_t kMostSettingsBytes = size_t(1) << 20;

AppSettings AppSettings::load(const std::string& file) {
    auto text = Files::readText(file, kMostSettingsBytes);
    if (!text) {
        Log::error("Settings: cannot read " + file + "; using the built-in settings");
        return {};
    }
    return fromText(*text, file);
}

AppSettings AppSettings::loadShipped() {
    auto text = Assets::readText("settings.json", kMostSettingsBytes);
    if (!text) {
        Log::error("Settings: cannot read the game's settings.json; using the built-in settings");
        return {};
    }
    return fromText(*text, "assets/settings.json");
}

AppSettings AppSettings::fromText(std::string_view text, const std::string& source) {
    // Passing false turns parse exceptions off, so bad text comes back as a discarded value to
    // test for.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::error("Settings: " + source + " is not valid JSON; using the built-in settings");
        return {};
    }
    return fromJson(json, source);
}

}  // namespace engine
