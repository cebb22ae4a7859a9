/*
 * Filters links by form and scheme before handing them to the derived class's launch, and journals
 * each attempt, refused ones included. The journal is also the source for the list of opened
 * links.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace engine {

static constexpr size_t kMaxUrlLength = 8192;

static std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool UrlOpener::isAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    // The first test covers the control characters and the space, 0x7f is delete; bytes from 0x80
    // up pass.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return false;
        std::string_view host = rest.substr(2);
        // The host ends at the first of these characters or at the end of the link, so an @ in a
        // path or query is not taken for user info. A port stays in: "//a.b:80/x" gives "a.b:80".
        host = host.substr(0, host.find_first_of("/?#"));
        if (size_t at = host.rfind('@'); at != std::string_view::npos) return false;  // no user info
        return !host.empty();
    }
    if (scheme == "market") return rest.substr(0, 2) == "//" && rest.size() > 2;
    if (scheme == "mailto") return !rest.empty();
    return false;
}

std::string UrlOpener::encodeQueryComponent(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            // Works byte by byte, so a UTF-8 letter gives several escapes: the bytes C3 A9 become
            // "%C3%A9".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool UrlOpener::open(const std::string& url) {
    bool allowed = isAllowed(url);
    bool opened = false;
    if (!allowed) {
        // The log shows at most 200 characters; the journal below keeps the whole link.
        Log::warning("UrlOpener: refused to open '" + url.substr(0, 200) + "'");
    } else {
        opened = launch(url);
        if (!opened) Log::error("UrlOpener: the system could not open " + url.substr(0, 200));
    }
    journal_.record({{"call", "open"}, {"url", url}, {"allowed", allowed}, {"opened", opened}});
    return opened;
}

std::vector<std::string> UrlOpener::opened() const {
    std::vector<std::string> urls;
    // Filters on allowed, so a link that the system failed to open is listed too.
    for (auto& e : journal_.entries())
        if (e["allowed"].get<bool>()) urls.push_back(e["url"].get<std::string>());
    return urls;
}

}  // namespace engine
