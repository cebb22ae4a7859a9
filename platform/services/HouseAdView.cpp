/*
 * Builds the ad's node tree under the persistent root, keeps its countdown in step with a HouseAd
 * and tears the tree down again. The view holds only weak handles to the nodes it must reach
 * later, and refresh() does nothing while no view is open. Pressing the close control only runs
 * the callback given to open(); the owner must then call close().
 */
#include "platform/services/HouseAdView.h"

#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr Color kInk{0x3D / 255.0f, 0x3A / 255.0f, 0x5C / 255.0f, 1};
constexpr Color kGreen{0x25 / 255.0f, 0x87 / 255.0f, 0x5A / 255.0f, 1};
constexpr Color kDim{0x2A / 255.0f, 0x25 / 255.0f, 0x47 / 255.0f, 0.85f};

// A child placed by its centre relative to the parent's centre.
Node* place(Node* parent, const std::string& name, Vec2 centre, Vec2 size) {
    Node* n = parent->addChild(name);
    n->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    n->setPivot({0.5f, 0.5f});
    n->setSizeDelta(size);
    n->setAnchoredPosition(centre);
    return n;
}

// Best fit may shrink a long text down to half the asked size, for example from 104 to 52 for the
// title. Labels take no pointer hits.
Text* label(Node* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& text, float fontSize,
            bool bold, Color color) {
    auto* t = place(parent, name, centre, size)->add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    t->bestFit = true;
    t->minSize = fontSize * 0.5f;
    t->raycastTarget = false;
    return t;
}

// Not a raycast target, so a press on the cross goes to the button face beneath it. The mini-game
// row uses this too: i = 0, 1, 2 gives x = -250, 0, 250 and sprites 0, 2, 4.
Image* picture(Node* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& sprite) {
    auto* image = place(parent, name, centre, size)->add<Image>();
    image->sprite = Resources::sprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void HouseAdView::open(Engine& engine, const Content& content, std::function<void()> onClose) {
    // Removes a view that is still open, so there are never two roots; otherwise it only resets
    // the handles.
    close(engine);
    Node* root = engine.scenes().persistentRoot().addChild("HouseAd");
    auto* canvas = root->add<Canvas>();
    canvas->sortingOrder = kSortOrder;
    root_ = Weak<Node>(root);

    // The dimmer is a raycast target over the whole screen: nothing below the ad can be pressed.
    Node* dimmer = root->addChild("Dimmer");
    dimmer->stretchToParent();
    dimmer->add<Image>()->color = kDim;

    Node* panel = place(root, "Panel", {0, 40}, {900, 1240});
    auto* face = panel->add<Image>();
    face->sprite = Resources::sprite("UI/panel");
    face->type = Image::Type::Sliced;

    label(panel, "Title", {0, 470}, {760, 150}, content.title, 104, true, kInk);
    label(panel, "Promotion", {0, 250}, {760, 260}, content.promotion, 52, false, kInk);
    // Three of the game's mini-games, as a taste of what there is.
    for (int i = 0; i < 3; ++i)
        picture(panel, "Icon" + std::to_string(i), {-250.0f + 250.0f * float(i), -40}, {210, 210},
                "Minigame/" + std::to_string(i * 2));
    // Created empty; the first refresh() fills it in.
    countdown_ = Weak<Text>(label(panel, "Countdown", {0, -320}, {760, 130}, "", 60, true, kInk));

    // The close control sits on the panel's top right corner.
    Node* closeNode = place(panel, "CloseBtn", {400, 570}, {150, 150});
    // Its centre at (400, 570) and half size of 75 take it to 475 and 645, while the panel ends at
    // 450 and 620, so it overhangs the corner by 25 each way.
    auto* closeFace = closeNode->add<Image>();
    closeFace->sprite = Resources::sprite("UI/round_pink");
    closeFace->preserveAspect = true;
    closeFace_ = Weak<Image>(closeFace);
    picture(closeNode, "Icon", {0, 6}, {84, 84}, "Icons/close");
    closeNode->add<Button>()->onClick.add([onClose = std::move(onClose)] { onClose(); }, "HouseAd.Close");
    // The seconds left are never negative, so -1 makes the first refresh() write the text.
    shownSeconds_ = -1;
}

void HouseAdView::refresh(const HouseAd& ad) {
    Text* countdown = countdown_.get();
    if (!countdown) return;
    int seconds = ad.wholeSecondsLeft();
    // The early return cannot miss the reward: HouseAd sets the remaining time to 0 in the same
    // step that makes rewardReady() true, so the number changes from 1 to 0 just then.
    if (seconds == shownSeconds_) return;  // the text changes once a second, not every frame
    shownSeconds_ = seconds;
    if (ad.rewardReady()) {
        countdown->text = "Reward earned! Close to collect it";
        countdown->color = kGreen;
    } else {
        countdown->text = "Reward in " + std::to_string(seconds);
        countdown->color = kInk;
    }
    // The close control looks quieter until closing earns the reward.
    if (Image* face = closeFace_.get()) face->color = ad.rewardReady() ? Color::white() : Color{1, 1, 1, 0.6f};
}

// May be called again or before any open(). Clearing countdown_ is what makes later refresh()
// calls return early.
void HouseAdView::close(Engine& engine) {
    if (Node* root = root_.get()) engine.destroy(root);
    root_ = {};
    countdown_ = {};
    closeFace_ = {};
}

}  // namespace engine
