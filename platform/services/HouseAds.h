#pragma once
// The desktop ads facade: shows the HouseAd and reports its outcome when the player closes it.
// The full-screen view is built on the UI canvas while the ad is showing.
#include "platform/core/Subsystem.h"
#include "platform/services/AdsService.h"
#include "platform/services/HouseAd.h"

namespace engine {

class HouseAds : public AdsService, public Subsystem {
public:
    using AdsService::AdsService;

    const HouseAd& ad() const { return ad_; }
    // The close control of the view.
    void pressClose();

    void processInput(Engine& engine) override;

protected:
    void present(AdKind kind) override;

private:
    HouseAd ad_;
};

}  // namespace engine
