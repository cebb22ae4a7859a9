// Saved numbers the game counts or computes with, read from a save that holds absurd values (the
// ends of the range, negatives, the wrong type): the game's own readers and the play that follows
// never overflow (the sanitizer build aborts on signed overflow) and keep the value in its range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <variant>

#include "app/GlobalValues.h"
#include "app/IndexWrap.h"
#include "app/SaveKeys.h"
#include "minigames/oddoneout/OddOneOut.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "TransitionFixture.h"

using engine::Prefs;

namespace {

using Saved = std::variant<int, float, const char*>;

struct AbsurdCase {
    const char* name;
    const char* key;
    Saved saved;
    std::function<void(TransitionEffect&)> play;  // what the game does with the value
    std::function<float()> result;                // what it holds afterwards
    float expected;
};

void save(const char* key, const Saved& value) {
    if (auto* i = std::get_if<int>(&value)) Prefs::setInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) Prefs::setFloat(key, *f);
    else Prefs::setString(key, std::get<const char*>(value));
}

float savedInt(const char* key) { return float(Prefs::getInt(key, -1)); }

class SavedNumbersTest : public TransitionFixture {};

}  // namespace

TEST_F(SavedNumbersTest, AbsurdSavedValuesAreReadWithinTheirRange) {
    auto rateLater = [](TransitionEffect& te) { te.RateLater(); };
    auto rated = [] { return savedInt(SaveKeys::IsRated); };
    auto nothing = [](TransitionEffect&) {};
    auto completed = [] { return float(GlobalValues::NolvlCompleted()); };
    auto scroll = [] { return GlobalValues::scrollPos(); };
    auto skip = [](TransitionEffect& te) { te.Reward(true); };
    auto level = [] { return savedInt(SaveKeys::PlimsyLevel); };
    const AbsurdCase cases[] = {
        {"rated later at the top of the range", SaveKeys::IsRated, INT_MAX, rateLater, rated, float(INT_MAX)},
        {"rated later from a negative count", SaveKeys::IsRated, INT_MIN, rateLater, rated, 3},
        {"rated later from text", SaveKeys::IsRated, "yes", rateLater, rated, 3},
        {"more levels completed than there are", SaveKeys::NolvlCompleted, INT_MAX, nothing, completed, 19},
        {"a negative completion count", SaveKeys::NolvlCompleted, INT_MIN, nothing, completed, 0},
        {"a completion count saved as a float", SaveKeys::NolvlCompleted, 3.5f, nothing, completed, 0},
        {"an infinite scroll position", SaveKeys::ScrollPosition, INFINITY, nothing, scroll, 1},
        {"a scroll position far below the list", SaveKeys::ScrollPosition, -4.0f, nothing, scroll, 0},
        {"a scroll position saved as text", SaveKeys::ScrollPosition, "top", nothing, scroll, 1},
        {"skipping from the last possible level", SaveKeys::PlimsyLevel, INT_MAX, skip, level, float(wrapIndex(wrapIndex(INT_MAX, 19) + 1, 19))},
        {"a negative odd one out best", SaveKeys::HighScoreOddOne, INT_MIN, nothing, [] { return float(OddOneOut::HighScore()); }, 0},
        {"skipping from a negative level", SaveKeys::PlimsyLevel, INT_MIN, skip, level, float(wrapIndex(wrapIndex(INT_MIN, 19) + 1, 19))},
    };
    engine::Log::setQuiet(true);
    for (const AbsurdCase& c : cases) {
        SCOPED_TRACE(c.name);
        save(c.key, c.saved);
        c.play(*te);
        EXPECT_EQ(c.result(), c.expected);
    }
    engine::Log::setQuiet(false);
}
