/*
 * Builds a practice grid of nine cells, in letters or pictures to match the game controller's
 * mode, and acts out the tap that solves it. The start picks a pair, fills the cells from it and
 * sends the hand on a six-second trip, whose end sets off the repeating tap. A click on the odd
 * cell leads through its found effect to the handover to the controller. The pair has to be chosen
 * before the cells are filled, because filling reads the stored letters or sprites.
 */
#include "minigames/oddoneout/OddCell.h"
#include "minigames/oddoneout/OddOneOutTutorial.h"

#include <algorithm>
#include <cmath>

#include "app/SaveKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace engine;

// One index reads both arrays, so index 2 gives a grid of "M" with a "W" as the odd cell. A letter
// added to one array needs its partner at the same place in the other.
const std::array<const char*, 6> OddOneOutTutorial::alphaLetters = {"a", "E", "M", "e", "5", "X"};
const std::array<const char*, 6> OddOneOutTutorial::missingLetters = {"e", "F", "W", "o", "S", "K"};

void OddOneOutTutorial::start() {
    if (pictures()) {
        index = Random::range(0, kPictureCount);
        // The same number names both files, so 12 pairs OddOneOut/Images/12 with OddOneOut/Odd/12.
        usualSprite = Resources::sprite("OddOneOut/Images/" + std::to_string(index));
        oddSprite = Resources::sprite("OddOneOut/Odd/" + std::to_string(index));
    } else {
        index = Random::range(0, int(alphaLetters.size()));
        usualLetter = alphaLetters[size_t(index)];
        oddLetter = missingLetters[size_t(index)];
    }
    Instantiate_Assign();
    Tween::value(0, 1, 6, [this](float a) { HandMovementAnimation(a); })
        .onComplete([this] { HandTapAnimation(); })
        .owner(this);
}

void OddOneOutTutorial::Instantiate_Assign() {
    const size_t kind = pictures() ? 1 : 0;
    Node* tmpl = kind < cellTemplates.size() ? cellTemplates[kind].get() : nullptr;
    // Checked before a single cell is made, so a badly set up panel logs the error and its grid
    // stays unbuilt.
    if (!tmpl || !gridParent || !OddCell::whole(tmpl)) {
        Log::error("OddOneOutTutorial: the panel lacks its cell templates (each an OddCell naming its ring, content "
                   "and hit area) or grid; the lesson cannot be shown");
        return;
    }
    auto show = [this](Node* cell, bool odd) {
        Node* content = OddCell::content(cell);
        if (!content) return;
        if (pictures()) {
            if (auto* image = content->get<Image>()) image->sprite = odd ? oddSprite : usualSprite;
        } else if (auto* text = content->get<Text>()) {
            text->text = odd ? oddLetter : usualLetter;
        }
    };
    // All nine cells start out as ordinary ones; the odd cell is then overwritten in place.
    for (int i = 0; i < 9; ++i) {
        Node* cell = Templates::instantiate(*tmpl, gridParent.get(), false);
        if (!cell) continue;
        cell->setName(std::to_string(i));
        cell->setActive(true);
        show(cell, false);
    }
    // Found by its place under gridParent, not by its name, so this relies on nothing standing
    // ahead of the nine cells there.
    oddChild.reset(gridParent->child(kOddPosition));
    if (oddChild) {
        show(oddChild.get(), true);
        // Of the nine cells only this one is given a click handler here, so a tap on another does
        // not end the lesson.
        if (auto* button = oddChild->get<Button>()) button->onClick.add([this] { OddIdentification(); }, "OddOneOutTutorial.OddIdentification");
        if (Node* hitArea = OddCell::hitArea(oddChild.get()))
            if (auto* image = hitArea->get<Image>()) image->raycastTarget = true;
    }
    invoke("MoveGridParent", 0.5f, [this] { MoveGridParent(); });
}

// Slides the grid sideways to local x 0 and keeps the height and depth the scene gave it. With the
// half-second wait before it, the grid is in place about a second after the start.
void OddOneOutTutorial::MoveGridParent() {
    if (!gridParent) return;
    Vec3 to = gridParent->localPosition();
    to.x = 0;
    Tween::moveLocal(gridParent.get(), to, 0.5f).ease(Ease::InOutSine);
}

void OddOneOutTutorial::HandMovementAnimation(float amount) {
    // The path runs through the points in order; `amount` is the fraction of its length travelled.
    std::vector<Vec3> points;
    // Empty entries are skipped, so the path joins the remaining points directly.
    for (auto& p : animPositions)
        if (p) points.push_back(p->position());
    if (!handSprite || points.empty()) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).length();
    float along = std::clamp(amount, 0.0f, 1.0f) * total;
    // The last point is the fallback when rounding leaves a little distance over after the final
    // segment.
    Vec3 at = points.back();
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = (points[i] - points[i - 1]).length();
        // With points at x 0, 3 and 7 the length is 7, so amount 0.5 means 3.5 along: the first
        // segment uses up 3, and 0.5 / 4 of the second puts the hand at x 3.5. The seg > 0 test
        // avoids dividing by zero when two neighbouring points coincide.
        if (along <= seg && seg > 0) {
            at = points[i - 1] + (points[i] - points[i - 1]) * (along / seg);
            break;
        }
        along -= seg;
    }
    if (points.size() == 1) at = points[0];
    handSprite->setPosition(at);
}

void OddOneOutTutorial::HandTapAnimation() {
    if (handSprite)
        Tween::scale(handSprite.get(), {1.2f, 1.2f, 1.2f}, 0.75f).loop(LoopType::PingPong).ease(Ease::InOutSine).ignoreTimeScale();
    if (TabCircle) {
        TabCircle->node().setActive(true);
        if (pictures()) TabCircle->node().setLocalScale({1, 1, 1});
    }
    // Refills the circle from empty every 1.2 seconds, while the hand swells and shrinks on its
    // own 0.75-second beat.
    Tween::value(0, 1, 1.2f, [this](float a) { CircleAnimation(a); })
        .loop(LoopType::Restart)
        .ignoreTimeScale()
        .owner(this);
}

void OddOneOutTutorial::CircleAnimation(float amount) {
    if (TabCircle) TabCircle->fillAmount = amount;
}

void OddOneOutTutorial::OddIdentification() {
    if (!oddChild) return;
    if (Node* ring = OddCell::ring(oddChild.get())) {
        // Stored before the tween below starts, since fillImage() writes to whatever currCircle
        // holds.
        currCircle.reset(ring->get<Image>());
        ring->setActive(true);
    }
    if (Node* content = OddCell::content(oddChild.get()))
        Tween::scale(content, {0.7f, 0.7f, 0.7f}, 0.5f).ease(Ease::InOutBounce).ignoreTimeScale();
    Tween::value(0, 1, 0.2f, [this](float v) { fillImage(v); }).ease(Ease::Linear).ignoreTimeScale().owner(this);
    EndTutorial();
    if (handSprite) handSprite->setActive(false);
    if (TabCircle) TabCircle->node().setActive(false);
}

void OddOneOutTutorial::fillImage(float value) {
    if (currCircle) currCircle->fillAmount = value;
}

void OddOneOutTutorial::EndTutorial() {
    Prefs::setInt(SaveKeys::OddOneTutorial, 1);
    if (_gameController) _gameController->tapClick();
    node().setActive(false);
    // The gameplay panel is switched on before ReloadGame(), so the controller sets up its grid
    // with that panel already active.
    if (gameplayPanel) gameplayPanel->setActive(true);
    if (_gameController) _gameController->ReloadGame();
}

// Registers the scene data only; what start() picks, such as the index, letters and sprites, is
// left out.
void OddOneOutTutorial::describe(TypeBuilder<OddOneOutTutorial>& t) {
    t.field("_gameController", &OddOneOutTutorial::_gameController);
    t.field("gameplayPanel", &OddOneOutTutorial::gameplayPanel);
    t.field("cellTemplates", &OddOneOutTutorial::cellTemplates);
    t.field("gridParent", &OddOneOutTutorial::gridParent);
    t.field("animPositions", &OddOneOutTutorial::animPositions);
    t.field("handSprite", &OddOneOutTutorial::handSprite);
    t.field("TabCircle", &OddOneOutTutorial::TabCircle);
}

ENGINE_REGISTER_COMPONENT(OddOneOutTutorial)
