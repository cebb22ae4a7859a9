/*
 * Decides whether a link may leave the game, hands allowed ones to the subclass's launch and
 * records each attempt. isAllowed works on the raw text: length and bytes first, then the scheme,
 * then rules of that scheme's own, with an unknown scheme refused. open runs it before launch, so
 * a refused link never reaches the subclass, and opened reads the journal back rather than keeping
 * a second list.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

static constexpr size_t kMaxUrlLength = 8192;

// Each "name=value" field of query is one of names, once at most, with a percent-encoded value.
static bool onlyQueryFields(std::string_view query, std::initializer_list<std::string_view> names) {
    std::vector<std::string_view> seen;
    while (!query.empty()) {
        std::string_view field = query.substr(0, query.find('&'));
        // field excludes the '&', so one more character is dropped with it; the last field has
        // none, hence the min. subject=Hi&body=Yes is read as subject=Hi, then body=Yes.
        query.remove_prefix(std::min(query.size(), field.size() + 1));
        size_t eq = field.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = field.substr(0, eq), value = field.substr(eq + 1);
        if (std::find(names.begin(), names.end(), name) == names.end()) return false;
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
        seen.push_back(name);
        for (unsigned char c : value)
            if (!std::isalnum(c) && c != '%' && c != '-' && c != '.' && c != '_' && c != '~') return false;
    }
    return true;
}

// One plain address: what the mail program is asked to write to, and nothing more.
static bool mailAddress(std::string_view s) {
    size_t at = s.find('@');
    // Exactly one '@', with at least one character on either side.
    if (at == 0 || at == std::string_view::npos || at + 1 == s.size() || s.find('@', at + 1) != std::string_view::npos) return false;
    // strchr would also match a zero byte, its string's terminator; isAllowed has already refused
    // control characters by then.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || std::strchr("._%+-@", c); });
}

static std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool UrlOpener::isAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // Schemes compare without regard to case, so HTTPS and https take the same branch.
    std::string scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return false;
        std::string_view host = rest.substr(2);
        // The host part ends at the first '/', '?' or '#', so an '@' further on in the path or
        // query does not count as user info.
        host = host.substr(0, host.find_first_of("/?#"));
        if (size_t at = host.rfind('@'); at != std::string_view::npos) return false;  // no user info
        return !host.empty();
    }
    // The store and mail links are the game's own two forms: a store page by package id, and a
    // message to one address with a subject and a body (no copies to others, no attached files).
    if (scheme == "market") {
        // The 3 is the length of "id=", so a link that stops right there is refused.
        constexpr std::string_view page = "//details?";
        return rest.substr(0, page.size()) == page && rest.size() > page.size() + 3 && onlyQueryFields(rest.substr(page.size()), {"id"});
    }
    if (scheme == "mailto") {
        size_t question = rest.find('?');
        if (!mailAddress(rest.substr(0, question))) return false;
        return question == std::string_view::npos || onlyQueryFields(rest.substr(question + 1), {"subject", "body"});
    }
    return false;
}

std::string UrlOpener::encodeQueryComponent(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // unsigned char keeps bytes above 127 positive, so c >> 4 and c & 15 both index hex within 0
    // to 15: the UTF-8 bytes C3 A9 come out as %C3%A9.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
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
        Log::warning("UrlOpener: refused to open '" + url.substr(0, 200) + "'");
    } else {
        opened = launch(url);
        if (!opened) Log::error("UrlOpener: the system could not open " + url.substr(0, 200));
    }
    // Refused links are recorded too, with allowed and opened both false.
    journal_.record({{"call", "open"}, {"url", url}, {"allowed", allowed}, {"opened", opened}});
    return opened;
}

std::vector<std::string> UrlOpener::opened() const {
    std::vector<std::string> urls;
    // Filters on allowed, not on opened, so a link the system failed to open is still listed.
    for (auto& e : journal_.entries())
        if (e["allowed"].get<bool>()) urls.push_back(e["url"].get<std::string>());
    return urls;
}

}  // namespace engine
