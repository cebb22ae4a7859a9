/*
 * Writes small levels as JSON files, starts a headless engine on them and plays them with pointer
 * events, so that game rules can be tested level by level. The constructor lays down the scenes
 * and a default level, and a test may overwrite these files. startLevel then loads what was
 * written, so the files have to be in place before it is called. After that the gestures drive the
 * engine frame by frame, using positions from the item and marker lookups, and the results are
 * read from the saved values and the analytics events.
 */
#include "support/LevelFixture.h"

#include <fstream>
#include <random>

#include "app/GlobalValues.h"
#include "platform/host/Bootstrap.h"
#include "platform/resources/Assets.h"
#include "platform/resources/FolderAssetSource.h"
#include "platform/resources/Resources.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

using namespace engine;
using nlohmann::json;

namespace leveltest {

namespace {

// The game's own asset folders, before any test puts its throw-away folder in front of them.
const std::vector<engine::Assets::Source> gameSources = engine::Assets::sources();

// Takes a point measured from the corner of a 1080 x 1920 canvas and subtracts half the canvas:
// {640, 960} becomes the anchored position {100, 0}.
json rectAt(Vec2 canvasPoint, Vec2 size = {100, 100}) {
    // Children of full-canvas groups: anchored positions are offsets from the canvas centre.
    return {{"sizeDelta", {size.x, size.y}}, {"anchoredPosition", {canvasPoint.x - 540, canvasPoint.y - 960}}};
}

// Anchors on the parent's corners with no extra size give a child the parent's exact rectangle.
// Groups nested this way share one centre, so offsets from rectAt mean the same at each depth.
json stretch() { return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}; }

// Fields that hold "#name" point at the node with that id, so an id and its reference must change
// together.
json catalogueScene(const std::string& tutorialLevel = "") {
    json scene = json::parse(R"({"nodes": [
      {"name": "Catalogue", "components": [{"type": "ModelsTrackingList", "fields": {"TotalCategories": [{"TotalModels": []}]}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Background", "id": "bg", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
        {"name": "HintBtn", "id": "hintBtn", "active": false, "rect": {"anchoredPosition": [-440, 840]},
         "components": [{"type": "Image"}]},
        {"name": "HintBadge", "rect": {"anchoredPosition": [-400, 880]},
         "children": [{"name": "HintCounterText", "id": "hintText", "components": [{"type": "Text"}]}]},
        {"name": "HintPnl", "id": "hintPnl", "rect": {"sizeDelta": [800, 900], "anchoredPosition": [0, 2040]},
         "children": [{"name": "Picture", "id": "hintPicture", "components": [{"type": "Image"}],
                       "children": [{"name": "Heading", "id": "hintHeading", "components": [{"type": "Text"}]}]}]},
        {"name": "HintShown", "id": "hintShown", "rect": {"anchoredPosition": [0, 0]}},
        {"name": "HintParked", "id": "hintParked", "rect": {"anchoredPosition": [0, 2040]}},
        {"name": "TutorialObj", "id": "tutorial", "active": false,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"name": "TopBar", "id": "topBar",
         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200]}}]},
      {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera"},
        {"type": "GameController", "fields": {"Background": "#bg", "HintBtn": "#hintBtn", "HintCounterText": "#hintText",
          "HintPnl": "#hintPnl", "HintPicture": "#hintPicture", "HintHeading": "#hintHeading", "hintPnlPos": ["#hintShown", "#hintParked"], "TutorialObj": "#tutorial", "TopBar": "#topBar"}}]}]})");
    // Fills the single category with the ids 50 to 68.
    json& ids = scene["nodes"][0]["components"][0]["fields"]["TotalCategories"][0]["TotalModels"];
    for (int i = 0; i < 19; ++i) ids.push_back(50 + i);
    // The path goes by position: the third node is the camera and its second component the
    // GameController. Adding nodes or components ahead of them means changing these indices. With
    // an empty argument the field is left out altogether.
    if (!tutorialLevel.empty()) scene["nodes"][2]["components"][1]["fields"]["TutorialLevel"] = tutorialLevel;
    return scene;
}

}  // namespace

LevelFixture::LevelFixture() {
    // Global values outlive a fixture, so they are cleared before anything is built, and the flag
    // below is set only after the reset.
    GlobalValues::resetForNewProcess();
    // These tests play a level on its own, with the scene's own catalogue and no transition canvas.
    GlobalValues::isTemplatesActice = true;
    // The random suffix keeps test processes that run side by side out of each other's saved data.
    dataDir = std::filesystem::temp_directory_path() / ("tidy-levels-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataDir);
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    // A fixed seed, so that each run starts from the same random state.
    options.seed = 1;
    engine = Bootstrap::build(options);
    // Adds a store only when the built engine has none. It uses the same folder, which the
    // destructor deletes.
    if (!engine->find<KeyValueStore>()) engine->add(std::make_unique<KeyValueStore>(dataDir.string()));
    assets.write("scenes/Plimsy.json", catalogueScene().dump());
    assets.write("scenes/Home.json", R"({"nodes": [{"name": "HomeMenu"}]})");
    // A default level, so that startLevel has something to load when the test writes none.
    writeLevel({});
}

// The engine goes first, so that it is gone before its data folder is deleted. The error code
// overload keeps a failed removal from throwing out of the destructor.
LevelFixture::~LevelFixture() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Reads from the sources captured at program start, so files written by a test cannot stand in for
// the game's own. A source that lacks the file or holds malformed JSON is passed over for the next
// one, and nullopt means that none had a usable document.
std::optional<json> LevelFixture::gameFile(const std::string& relative) {
    for (const auto& source : gameSources) {
        std::string error;
        if (auto bytes = source->read(relative, engine::Assets::defaultMaxBytes, error)) {
            json doc = json::parse(bytes->begin(), bytes->end(), nullptr, false);
            if (!doc.is_discarded()) return doc;
        }
    }
    return std::nullopt;
}

// The test's folder stays in front, so its scenes and levels come before the game's files of the
// same path.
void LevelFixture::useGamePictures() {
    std::vector<engine::Assets::Source> sources{std::make_shared<engine::FolderAssetSource>(assets.root().string())};
    sources.insert(sources.end(), gameSources.begin(), gameSources.end());
    engine::Assets::setSources(sources);
}

// Rewrites the whole scene file, so it takes effect only when called before startLevel.
void LevelFixture::offerTutorial(const std::string& templatePath) {
    assets.write("scenes/Plimsy.json", catalogueScene(templatePath).dump());
}

// Item i lies at itemSpot(i) and its marker, under the same name, at placeSpot(i). Both sit in a
// group "G0" below their root, the depth that item() and marker() search.
void LevelFixture::writeLevel(const LevelRecipe& recipe) {
    json items = json::array(), markers = json::array();
    for (size_t i = 0; i < recipe.items.size(); ++i) {
        // With isscaling set, exactly one side starts at scale zero: the items, or the markers
        // when isSecondObj is set too.
        bool itemsPop = recipe.isscaling && !recipe.isSecondObj;
        json dragFields = {{"isrotaion", recipe.restAngle == 0}, {"isTrancsperancy", recipe.transparency}};
        json item = {{"name", recipe.items[i]}, {"rect", rectAt(itemSpot(int(i)))},
                     {"components",
                      {{{"type", "Image"}}, {{"type", "CanvasGroup"}}, {{"type", "DragManager"}, {"fields", dragFields}}}}};
        item["transform"] = {{"euler", {0, 0, recipe.restAngle}}};
        if (itemsPop) item["transform"]["scale"] = {0, 0, 0};
        items.push_back(item);
        json marker = {{"name", recipe.items[i]}, {"active", false}, {"rect", rectAt(placeSpot(int(i)))},
                       {"components", {{{"type", "Image"}, {"fields", {{"color", {0.3, 0.3, 0.4, 0.35}}}}}, {{"type", "Dropitem"}, {"fields", {{"isTrancsperancy", recipe.transparency}}}}}}};
        if (recipe.isscaling && recipe.isSecondObj) marker["transform"] = {{"scale", {0, 0, 0}}};
        // The placeless item gets no marker, but the others keep their places because the spot
        // follows the item's index, not the number of markers.
        if (recipe.items[i] != recipe.placeless) markers.push_back(marker);
    }
    json info = {{"type", "ModelInfo"},
                 {"fields",
                  {{"Bg_Color", {0.8, 0.9, 1.0, 1.0}}, {"leveltype", recipe.leveltype}, {"isHint", recipe.isHint},
                   {"Hint_Heading", "Tidy the test"}, {"isLvlAnim", recipe.isLvlAnim}, {"isSecondObj", recipe.isSecondObj},
                   {"isscaling", recipe.isscaling}, {"Items", "#items"}, {"Reference", "#reference"}}}};
    // Lets a test leave one ModelInfo field out of the file. A name that is not among the fields
    // changes nothing.
    if (!recipe.unnamed.empty()) info["fields"].erase(recipe.unnamed);
    json components = json::array({info});
    if (recipe.isLvlAnim) {
        // One clip that shrinks the item root away over animSeconds.
        json animator = json::parse(R"({"type": "Animator", "enabled": false, "fields": {
            "clips": [{"name": "Shut", "tracks": [{"path": "Items", "property": "scale", "keys": [[0, 1, 1]]}]}],
            "states": [{"name": "Shut", "clip": "Shut"}]}})");
        // The reference edits the animator in place, so this must be finished before push_back
        // copies it. With animSeconds 2 the clip is 2 long and its keys are [0, 1, 1] and [2, 1,
        // 0], the last one falling on the clip's end.
        json& clip = animator["fields"]["clips"][0];
        clip["length"] = recipe.animSeconds;
        clip["tracks"][0]["keys"].push_back({recipe.animSeconds, 1, 0});
        components.push_back(animator);
    }
    json level = {{"name", "Level" + std::to_string(recipe.modelId)},
                  {"rect", {{"sizeDelta", {1080, 1920}}, {"anchoredPosition", {0, -300}}}},
                  {"components", components},
                  {"children",
                   {{{"name", "Items"}, {"id", "items"}, {"rect", stretch()},
                     {"children", {{{"name", "G0"}, {"rect", stretch()}, {"children", items}}}}},
                    {{"name", "Reference"}, {"id", "reference"}, {"rect", stretch()},
                     {"children", {{{"name", "G0"}, {"rect", stretch()}, {"children", markers}}}}}}}};
    assets.write("resources/Plimsy/" + std::to_string(recipe.modelId) + ".json", json{{"nodes", {level}}}.dump());
}

// Only builds the node; it reaches a level when passed to layer or writeMechanicLevel.
json LevelFixture::at(const std::string& name, Vec2 canvasPoint, json components, Vec2 size) {
    return {{"name", name}, {"rect", rectAt(canvasPoint, size)}, {"components", std::move(components)}};
}

// A list of nodes written as `{node}`: g++ reads the braces as a list of one, clang as the node.
static json listOf(json nodes) { return nodes.is_object() ? json::array({std::move(nodes)}) : nodes; }

// The group fills its parent, so points given to at() for its children remain canvas points.
json LevelFixture::layer(const std::string& name, json children) {
    return {{"name", name}, {"rect", stretch()}, {"children", listOf(std::move(children))}};
}

// The groups become children of "Items", and item() looks one level below them, so draggable nodes
// belong inside a layer. The others become siblings of "Items". No reference root is written, so
// marker() is for levels from writeLevel.
void LevelFixture::writeMechanicLevel(json groups, json others, json rootComponents, int modelId) {
    json info = {{"type", "ModelInfo"},
                 {"fields", {{"Bg_Color", {0.8, 0.9, 1.0, 1.0}}, {"Hint_Heading", "Tidy the test"}, {"isReference", false},
                             {"isscaling", false}, {"Items", "#items"}}}};
    json components = json::array({info});
    for (auto& c : listOf(std::move(rootComponents))) components.push_back(c);
    json items = layer("Items", std::move(groups));
    // The id that "#items" in ModelInfo refers to; layer() sets none.
    items["id"] = "items";
    json children = json::array({items});
    for (auto& n : listOf(std::move(others))) children.push_back(n);
    json level = {{"name", "Level" + std::to_string(modelId)}, {"rect", {{"sizeDelta", {1080, 1920}}}},
                  {"components", components}, {"children", children}};
    // Uses the same path scheme as writeLevel, so a later call with the same id replaces the
    // earlier level.
    assets.write("resources/Plimsy/" + std::to_string(modelId) + ".json", json{{"nodes", {level}}}.dump());
}

// A failed ASSERT returns from this function only, and the calling test runs on. Pass false for
// settle to look at the level after its first frame instead of 2.6 seconds later.
void LevelFixture::startLevel(bool settle) {
    ASSERT_TRUE(Bootstrap::startScene(*engine, "Plimsy"));
    engine->step(1);
    if (settle) seconds(2.6f);
}

// The first match wins, so item names should be unique within a level. An unknown name records a
// failure and returns null.
Node* LevelFixture::item(const std::string& name) {
    Node* items = gc().ChildReference.get();
    for (auto& group : items->children())
        for (auto& n : group->children())
            if (n->name() == name) return n.get();
    // A held item is lifted out of its group onto the level object.
    for (auto& n : gc().CurrentLevel->children())
        if (n->name() == name && n->get<DragManager>()) return n.get();
    ADD_FAILURE() << "no item " << name;
    return nullptr;
}

Node* LevelFixture::marker(const std::string& name) {
    Node* reference = gc().LevelReference.get();
    for (auto& group : reference->children())
        for (auto& n : group->children())
            if (n->name() == name) return n.get();
    ADD_FAILURE() << "no marker " << name;
    return nullptr;
}

Vec2 LevelFixture::centre(Node* n) { return n->worldBounds().center(); }

// Each pointer helper steps one frame per event, so the game has reacted to it by the time the
// helper returns.
void LevelFixture::down(Vec2 p) {
    engine->input().push({InputEvent::Type::PointerDown, p});
    engine->step(1);
}
void LevelFixture::move(Vec2 p) {
    engine->input().push({InputEvent::Type::PointerMove, p});
    engine->step(1);
}
void LevelFixture::up(Vec2 p) {
    engine->input().push({InputEvent::Type::PointerUp, p});
    engine->step(1);
}

void LevelFixture::dragTo(Vec2 from, Vec2 to) {
    down(from);
    // Out and back in, so that a drop where the item already lies is still a drag.
    Vec2 via = from + Vec2{0, 60};
    move(via);
    // Six equal steps: from {200, 300} to {800, 900}, via is {200, 360}, the first step lands on
    // {300, 450} and the last exactly on the target.
    for (int i = 1; i <= 6; ++i) move(via + (to - via) * (float(i) / 6.0f));
    up(to);
}

// One frame per point with nothing in between, so distant points are jumps. An empty path is a
// press and release on the spot.
void LevelFixture::dragAlong(Vec2 from, const std::vector<Vec2>& path) {
    down(from);
    for (Vec2 p : path) move(p);
    up(path.empty() ? from : path.back());
}

void LevelFixture::tap(Vec2 p) {
    down(p);
    up(p);
}

// The place index is independent of the item, so a test can also drop an item on another item's
// place.
void LevelFixture::dragOnto(const std::string& name, int placeIndex) {
    dragTo(centre(item(name)), placeSpot(placeIndex));
    seconds(0.6f);  // the settle tween
}

int LevelFixture::savedInt(const std::string& key, int fallback) { return Prefs::getInt(key, fallback); }
void LevelFixture::saveInt(const std::string& key, int value) { Prefs::setInt(key, value); }

json LevelFixture::events() { return engine->find<AnalyticsService>()->events(); }

std::vector<std::string> LevelFixture::eventSummary() {
    std::vector<std::string> out;
    for (auto& e : events()) {
        if (e["kind"] == "design") {
            std::string text = e["text"];
            // Cuts at the second colon and keeps it: "Game:1.2:Play:50" becomes "design :Play:50".
            // The text needs at least two colons, as substr throws without them.
            out.push_back("design " + text.substr(text.find(':', text.find(':') + 1)));
        } else {
            // Other events become status, name and score, separated by spaces.
            out.push_back(e["status"].get<std::string>() + " " + e["name"].get<std::string>() + " " +
                          std::to_string(e["score"].get<int>()));
        }
    }
    return out;
}

}  // namespace leveltest
