/*
 * Runs RewardedOffer against an ads service whose availability and outcome the tests script, and
 * checks which ad kind is asked for, when the reward arrives and what the toast says. The fixture
 * spawns the toast first and lets it register, since an offer without an ad reports through it.
 * What was shown is read back from the service's journal, which keeps growing through a test.
 */
#include <gtest/gtest.h>

#include "app/RewardedOffer.h"
#include "app/Toast.h"
#include "platform/services/AdsService.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class RewardedOfferTest : public testsupport::GameFixture {
protected:
    RewardedOfferTest() {
        toast = keep("Templates/Toast");
        frames(1);  // the toast registers when it first runs
        ads = engine.find<engine::AdsService>();
    }
    std::string toastText() const { return toast->findDeep("Text")->get<engine::Text>()->text; }
    // The kinds shown so far, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> kinds;
        for (auto& entry : ads->journal())
            if (entry.value("call", "") == "show") kinds.push_back(entry.value("kind", ""));
        return kinds;
    }

    engine::Node* toast = nullptr;
    engine::AdsService* ads = nullptr;
    int rewards = 0;
};

}  // namespace

TEST_F(RewardedOfferTest, VideoFirstThenInterstitialThenTheToast) {
    struct Case {
        bool video, interstitial;
        std::vector<std::string> shown;
        int rewards;
        std::string toast;
    };
    // The case without an ad has to come last: the first two expect an empty toast text, and
    // nothing in the loop clears a message once it is set.
    for (const Case& c : {Case{true, true, {"video"}, 1, ""}, Case{false, true, {"interstitial"}, 1, ""},
                          Case{false, false, {}, 0, "AD Not Available"}}) {
        // The journal still holds earlier cases, so only entries past this count belong to the
        // current one.
        const size_t before = shown().size();
        rewards = 0;
        int unavailable = 0;
        ads->setAvailability({c.video, c.interstitial});
        RewardedOffer::show([this] { ++rewards; }, "AD Not Available", 1.5f, [&] { ++unavailable; });
        EXPECT_EQ(unavailable, c.toast.empty() ? 0 : 1) << "a game that moves on without an ad hears of it at once";
        EXPECT_EQ(rewards, 0) << "the ad answers in a later frame";
        frames(2);
        const auto all = shown();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), c.shown);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(toastText(), c.toast);
    }
    ads->setAvailability({false, false});
    RewardedOffer::show([] {}, "No hints right now");
    // No frame runs after the call, so the text must be set within show() itself.
    EXPECT_EQ(toastText(), "No hints right now");
}

TEST_F(RewardedOfferTest, AnAdClosedWithoutTheRewardGrantsNothing) {
    ads->setScriptedReward(false);
    RewardedOffer::show([this] { ++rewards; });
    frames(3);
    EXPECT_EQ(rewards, 0);
}
