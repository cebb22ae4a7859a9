#pragma once
// The desktop ads facade: shows the HouseAd on its full-screen view and reports the outcome when the
// player closes it.
#include "platform/core/Subsystem.h"
#include "platform/services/AdsService.h"
#include "platform/services/HouseAd.h"
#include "platform/services/HouseAdView.h"

namespace engine {

class HouseAds : public AdsService, public Subsystem {
public:
    explicit HouseAds(Engine& engine);

    const HouseAd& ad() const { return ad_; }
    const HouseAdView& view() const { return view_; }
    // The close control of the view.
    void pressClose();

    void processInput(Engine& engine) override;

protected:
    void present(AdKind kind) override;

private:
    Engine& engine_;
    HouseAd ad_;
    HouseAdView view_;
};

}  // namespace engine
