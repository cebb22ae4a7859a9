/*
 * Sends JSON command lines to the driver and checks the replies, the frames they take and the
 * input that reaches components. A host submits a line and then wraps every engine step in
 * beforeFrame and afterFrame until the driver is no longer busy; each line gets one reply. The
 * fixture plays that host by hand, while the later tests leave the loop to HeadlessHost or poll
 * lines between free-running frames. Replies are collected in a vector through the callback given
 * to the driver.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Inspectable.h"
#include "platform/driver/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Records when and where the pointer went down and up, and which keys were pressed.
struct InputProbe : Component {
    ENGINE_COMPONENT(InputProbe)
public:
    std::vector<std::string> seen;
    // Writes one entry per event as what@frame:x,y, for example "down@1:100,1620", so a test can
    // check frame, place and order in a single comparison. Escape is noted without a position.
    void update() override {
        auto& in = input();
        auto at = [&](const char* what) {
            Vec2 p = in.pointerPosition();
            seen.push_back(std::string(what) + "@" + std::to_string(gameTime().frameCount) + ":" +
                           std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
        if (in.pointerWentDown()) at("down");
        if (in.pointerWentUp()) at("up");
        if (in.keyDown(Key::Escape)) seen.push_back("escape@" + std::to_string(gameTime().frameCount));
    }
};

// Stands in for a real button: inspect supplies the text and onClick values that the find command
// matches and reports.
struct FakeButton : Component, Inspectable {
    ENGINE_COMPONENT(FakeButton)
public:
    void inspect(Json& node) const override {
        node["text"] = "Settings";
        node["onClick"] = {"Home.OpenSettingPnl"};
    }
};

// The driver holds a reference to engine and writes to out through its callback, so both are
// declared before it and outlive it.
struct DriverTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> out;
    Driver driver{engine, [this](const std::string& line) { out.push_back(line); }};

    // What a host does with one line: submit it, then run frames until it is answered.
    Json run(const std::string& line) {
        // The count is taken before submit because a command may be answered right away, without a
        // frame.
        size_t before = out.size();
        driver.submit(line);
        // A command that needs no frames skips this loop altogether. The order inside is fixed:
        // the driver acts before the step and looks at the result after it.
        while (driver.busy()) {
            driver.beforeFrame();
            engine.step();
            driver.afterFrame();
        }
        // Exactly one reply per line, whether the command worked or not.
        EXPECT_EQ(out.size(), before + 1) << line;
        return Json::parse(out.back());
    }
};

}  // namespace

TEST_F(DriverTest, InputCommandsRunTheFramesThatCarryTheirEventsBeforeAnswering) {
    auto* probe = engine.scenes().sceneRoot().addChild("Probe")->add<InputProbe>();
    Json tap = run(R"({"cmd":"tap","x":100,"y":300})");
    // A tap takes two frames: down in frame 1 and up in frame 2. The answer comes after the
    // second, so the next command starts from a finished tap.
    EXPECT_EQ(tap["frame"], 2);
    Json key = run(R"({"cmd":"key","key":"escape"})");
    EXPECT_EQ(key["frame"], 4);
    Json drag = run(R"({"cmd":"drag","from":[0,0],"to":[60,1920],"seconds":0.1})");
    // The drag starts after frame 4: one frame for the press, six for 0.1 seconds at 60 frames a
    // second, and one for the release, which makes 12.
    EXPECT_EQ(drag["frame"], 4 + 1 + 6 + 1);
    // Driver pixels are y down from the top; the canvas is y up from the bottom.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down@1:100,1620", "up@2:100,1620", "escape@3", "down@5:0,1920",
                                                     "up@12:60,0"}));
}

TEST_F(DriverTest, ClockCommandsAdvanceFramesAndGameTime) {
    EXPECT_EQ(run(R"({"cmd":"step","frames":5})")["frame"], 5);
    // Zero frames is a valid request: it is answered at once and the frame number stays at 5.
    EXPECT_EQ(run(R"({"cmd":"step","frames":0})")["frame"], 5);
    Json waited = run(R"({"cmd":"wait","seconds":0.5})");
    // Half a second at 60 frames a second is 30 frames on top of the 5 already run.
    EXPECT_EQ(waited["frame"], 35);
    EXPECT_NEAR(waited["time"].get<double>(), 35.0 / 60, 1e-4);
}

TEST_F(DriverTest, FindMatchesEveryGivenCriterionAndHonoursActive) {
    Node* panel = engine.scenes().sceneRoot().addChild("Panel");
    Node* button = panel->addChild("SettingBtn");
    button->setTag("Menu");
    button->add<FakeButton>();
    Json hit = run(R"({"cmd":"find","onClick":"OpenSettingPnl","tag":"Menu"})");
    ASSERT_EQ(hit["nodes"].size(), 1u);
    EXPECT_EQ(hit["nodes"][0]["path"], "Panel/SettingBtn");
    EXPECT_EQ(hit["nodes"][0]["text"], "Settings");
    EXPECT_EQ(hit["nodes"][0]["components"], Json::array({"FakeButton"}));
    // The name matches but the text doesn't, and the criteria are combined with "and".
    EXPECT_EQ(run(R"({"cmd":"find","name":"SettingBtn","text":"Other"})")["nodes"].size(), 0u);
    // onClick matches either the full "Home.OpenSettingPnl" or the whole part after the dot, as
    // above; a mere fragment such as "SettingPnl" finds nothing.
    EXPECT_EQ(run(R"({"cmd":"find","onClick":"Home.OpenSettingPnl"})")["nodes"].size(), 1u);
    EXPECT_EQ(run(R"({"cmd":"find","onClick":"SettingPnl"})")["nodes"].size(), 0u);

    // Only the parent is switched off. The button is still left out of a normal find, and "all"
    // brings it back with active false, so the state reported takes the parents into account.
    panel->setActive(false);
    EXPECT_EQ(run(R"({"cmd":"find","component":"FakeButton"})")["nodes"].size(), 0u);
    Json hidden = run(R"({"cmd":"find","component":"FakeButton","all":true})");
    ASSERT_EQ(hidden["nodes"].size(), 1u);
    EXPECT_EQ(hidden["nodes"][0]["active"], false);

    // The tree still shows the button under its inactive parent, without asking for "all".
    Json tree = run(R"({"cmd":"tree"})");
    EXPECT_EQ(tree["nodes"][0]["children"][0]["name"], "SettingBtn");
}

TEST_F(DriverTest, RectsAreOnScreenBoundsWithTheOriginAtTheTopLeft) {
    Node& scene = engine.scenes().sceneRoot();
    scene.addChild("Camera")->add<Camera>();  // 5 units up and down: 192 pixels a unit
    Node* ball = scene.addChild("Ball");
    // A picture of 100 by 100 pixels covers one world unit, so it shows as 192 pixels on screen.
    ball->add<SpriteRenderer>()->sprite = makeSprite("ball", 100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
    ball->setPosition({1, 0, 0});
    Node* canvas = scene.addChild("Canvas");
    canvas->add<Canvas>();
    Node* bar = canvas->addChild("Bar");
    bar->setSizeDelta({200, 100});
    bar->setAnchoredPosition({0, 860});

    // Returns the rect of the first match by value, so it is copied before the temporary reply
    // goes away.
    auto rectOf = [&](const char* name) { return run(std::string(R"({"cmd":"find","name":")") + name + "\"}")["nodes"][0]["rect"]; };
    // The centre is one unit right of the middle: 540 + 192 = 732 across and 960 down. Taking off
    // half the size, 96, gives the top left corner (636, 864).
    EXPECT_EQ(rectOf("Ball"), Json::array({540 + 192 - 96, 960 - 96, 192, 192}));
    // The bar's centre is 860 above the middle, at 960 + 860 = 1820 from the bottom, and its top
    // edge at 1870. From the top that is 1920 - 1870 = 50; the left edge is 540 - 100 = 440.
    EXPECT_EQ(rectOf("Bar"), Json::array({440, 50, 200, 100}));
}

TEST_F(DriverTest, BadLinesAreAnsweredWithAnErrorAndTheDriverGoesOn) {
    // Each message is only part of the expected error. The huge coordinates are valid JSON numbers
    // but out of range, and names of 5000 characters have to come back cut to 64 plus "...". The
    // last line is a single byte over the cap.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "expected one JSON object per line"},
        {"[1, 2]", "expected one JSON object per line"},
        {R"({"frames": 3})", "\"cmd\" is missing"},
        {R"({"cmd": "fly"})", "unknown command \"fly\""},
        {R"({"cmd": "step", "frames": -1})", "step: \"frames\" must be from"},
        {R"({"cmd": "wait", "seconds": "soon"})", "wait: \"seconds\" must be a number"},
        {R"({"cmd": "tap", "x": 10})", "tap: \"y\" is missing"},
        {R"({"cmd": "drag", "from": [1], "to": [2, 2]})", "drag: \"from\" must be [x, y]"},
        {R"({"cmd": "key", "key": "f13"})", "key: unknown key \"f13\""},
        {R"({"cmd": "find"})", "find: give at least one of"},
        {R"({"cmd": "find", "name": 3})", "find: \"name\" must be a string"},
        {R"({"cmd": "drag", "from": [1e9, 0], "to": [2, 2]})", "drag: \"from\" must be [x, y], each from"},
        {R"({"cmd": "drag", "from": [0, 0], "to": [2, -1e300]})", "drag: \"to\" must be [x, y], each from"},
        {R"({"cmd": "tap", "x": 10, "y": 1e7})", "tap: \"y\" must be from"},
        {"{\"cmd\": \"" + std::string(5000, 'x') + "\"}", "unknown command \"" + std::string(64, 'x') + "...\""},
        {R"({"cmd": "key", "key": ")" + std::string(5000, 'k') + "\"}", "unknown key \"" + std::string(64, 'k') + "...\""},
        {std::string(Driver::maxLineBytes + 1, ' '), "a command line may be at most 65536 bytes"},
    };
    for (auto& [line, message] : cases) {
        Json reply = run(line);
        EXPECT_EQ(reply["ok"], false) << line.substr(0, 100);
        EXPECT_NE(reply["error"].get<std::string>().find(message), std::string::npos) << reply.dump();
        EXPECT_LT(out.back().size(), 300u) << "a bad command is never echoed whole";
    }
    // A good command still works after all the bad ones, and the frame count of 0 shows that none
    // of them ran a frame.
    EXPECT_EQ(run(R"({"cmd":"scene"})")["ok"], true);
    EXPECT_EQ(engine.time().frameCount, 0u);
}

TEST(HeadlessHost, DrivenRunEndsAtQuitOrAtTheEndOfInput) {
    Engine engine;
    std::vector<std::string> out;
    Driver driver(engine, [&](const std::string& line) { out.push_back(line); });
    // The step after quit is there to show that it gets no reply.
    std::istringstream in("{\"cmd\":\"step\",\"frames\":2}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
    EXPECT_EQ(HeadlessHost(engine).run(&driver, in), 0);
    ASSERT_EQ(out.size(), 2u);  // nothing after quit is read
    EXPECT_EQ(Json::parse(out[0])["frame"], 2);
    EXPECT_EQ(out[1], R"({"ok":true})");

    Driver second(engine, [&](const std::string& line) { out.push_back(line); });
    // With no input at all the run ends by itself and still returns 0.
    std::istringstream empty("");
    EXPECT_EQ(HeadlessHost(engine).run(&second, empty), 0);
}

// Lines of any length: a command with many keys is parsed as a plain object and answered; a line over
// the cap is answered with an error without being kept whole, and the next line is read as usual.
TEST(HeadlessHost, LongLinesAreAnsweredAndTheNextLineIsReadAsUsual) {
    std::string manyKeys = R"({"cmd":"scene")";
    // Stops 20 bytes short of the cap to leave room for the last key and the brace. A key adds at
    // most 10 characters here, so the line ends up between 65517 and 65526 bytes, just within
    // 65536.
    for (int i = 0; manyKeys.size() < Driver::maxLineBytes - 20; ++i) manyKeys += ",\"k" + std::to_string(i) + "\":0";
    manyKeys += "}";
    // The third line is blank up to the cap and then holds a valid step. It has to be refused as a
    // whole; its tail must not be taken for a command of its own.
    const std::string input = manyKeys + "\n" + std::string(3 * Driver::maxLineBytes, '{') + "\n" +
                              std::string(Driver::maxLineBytes, ' ') + R"({"cmd":"step"})" + "\n" +
                              R"({"cmd":"scene"})" + "\n" + R"({"cmd":"step","frames":2})";  // the last line has no newline
    Engine engine;
    std::vector<std::string> out;
    Driver driver(engine, [&](const std::string& line) { out.push_back(line); });
    std::istringstream in(input);
    EXPECT_EQ(HeadlessHost(engine).run(&driver, in), 0);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(Json::parse(out[0])["ok"], true);
    EXPECT_EQ(Json::parse(out[1])["error"], "a command line may be at most 65536 bytes");
    EXPECT_EQ(Json::parse(out[2])["error"], "a command line may be at most 65536 bytes");
    EXPECT_EQ(Json::parse(out[3])["ok"], true);
    // Frame 2 comes from the last step alone, so the step at the end of the refused line ran
    // nothing.
    EXPECT_EQ(Json::parse(out[4])["frame"], 2);
}

TEST(DriverPoll, TakesLinesBetweenFramesAndQuitsAtTheEndOfInput) {
    Engine engine;
    std::vector<std::string> out;
    Driver driver(engine, [&](const std::string& line) { out.push_back(line); });
    std::istringstream in("{\"cmd\":\"scene\"}\n{\"cmd\":\"step\",\"frames\":3}\n{\"cmd\":\"scene\"}\n");
    LineReader lines(in);
    // A windowed host's loop: frames keep running whether or not a command is in progress.
    int frames = 0;
    // The frame cap keeps the test from hanging if quit is never requested. It is generous because
    // the loop doesn't wait for input.
    while (!driver.quitRequested() && frames < 1'000'000) {
        // Polling comes before beforeFrame, so a line taken here can already act on this frame.
        driver.poll(lines);
        driver.beforeFrame();
        engine.step();
        driver.afterFrame();
        ++frames;
    }
    ASSERT_EQ(out.size(), 3u);
    // Only ok is checked, since frames also run between commands and the frame number in the reply
    // isn't fixed.
    EXPECT_EQ(Json::parse(out[1])["ok"], true);
    EXPECT_TRUE(driver.quitRequested());
}
