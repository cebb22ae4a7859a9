#pragma once
// Ads for tests and headless runs: every available show ends at once (its callback in the next frame)
// with the scripted outcome, earning the reward unless told otherwise.
#include "platform/services/AdsService.h"

namespace engine {

class RecordingAds : public AdsService {
public:
    using AdsService::AdsService;

protected:
    void present(AdKind) override { finish(true); }
};

}  // namespace engine
