#pragma once
// The URL opener for tests and headless runs: allowed links are only recorded, never opened.
#include "platform/services/UrlOpener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
protected:
    bool launch(const std::string&) override { return true; }
};

}  // namespace engine
