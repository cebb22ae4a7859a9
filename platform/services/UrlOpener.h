#pragma once
// Opens links outside the game (store page, feedback mail, the maker's page). Only http, https,
// mailto and the store scheme market are allowed; anything else, or a link that is not in a safe form
// (spaces, control characters, a web link without a host), is refused with a log line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Journal.h"

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the link was handed to the system.
    bool open(const std::string& url);

    static bool isAllowed(std::string_view url);
    // Percent-encodes a query value (RFC 3986: all but letters, digits and "-._~"; a space is %20).
    static std::string encodeQueryComponent(std::string_view value);

    // {"call":"open","url":...,"allowed":true,"opened":true}
    const nlohmann::json& journal() const { return journal_.entries(); }
    // The links that were allowed, in order.
    std::vector<std::string> opened() const;

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    Journal journal_;
};

}  // namespace engine
