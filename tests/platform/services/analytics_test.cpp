/*
 * Checks two analytics services by the JSON they produce: one appends events as lines to
 * analytics.jsonl in a data folder, the other is only asked for its events in memory. The disk
 * tests read the log back with readLines, once after two services have written to it in turn and
 * once for paths where no log can be written. In that second case the events must still be found
 * through events().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RecordingAnalytics.h"

using namespace engine;

// Each line is parsed as a JSON document of its own, so a half-written or blank line throws and
// fails the test. A missing file gives an empty vector, because the first getline fails.
static std::vector<nlohmann::json> readLines(const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FileAnalytics, AppendsOneFlushedLinePerEventAcrossRuns) {
    TempFolder data;
    {
        // The inner scope destroys this service before the second one opens the same folder, which
        // plays the part of two separate runs.
        FileAnalytics first(data.path());
        first.initialise();
        first.progression(ProgressionStatus::Start, "Level 3");
        first.design("Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
        // Flushed: readable while the service is still alive.
        EXPECT_EQ(readLines(data / "analytics.jsonl").size(), 2u);
    }
    FileAnalytics second(data.path());
    // initialise() is not called here, yet the event must land after the two earlier lines, making
    // 3.
    second.progression(ProgressionStatus::Complete, "Level 3", 30);

    auto lines = readLines(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[1]["kind"], "design");
    EXPECT_EQ(lines[1]["text"], "Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
    EXPECT_EQ(lines[2]["status"], "complete");
    EXPECT_EQ(lines[2]["score"], 30);
    // The value changes from run to run, so only its type is checked.
    EXPECT_TRUE(lines[2]["time"].is_number());
}

// Events are appended only to a regular file of the data folder's own: a link is not followed out
// of the folder, a pipe never holds the game up. The events are still kept in memory.
TEST(FileAnalytics, AFileItCannotUseLogsOnceAndKeepsTheEvents) {
    struct Case {
        const char* name;
        std::function<std::string(const TempFolder&)> make;  // gives the data folder
    };
    // Most makers use the comma operator: the left side sets the obstacle up, the right side is
    // the returned folder.
    const Case cases[] = {
        {"a file where the folder should be",
         [](const TempFolder& t) { return std::ofstream(t / "blocker") << "not a folder", t / "blocker"; }},
        {"a link to another file", [](const TempFolder& t) {
             std::filesystem::create_directory(t / "data");
             // The loop writes victim before it calls the maker, so this link leads to an existing
             // file that an append could alter.
             std::filesystem::create_symlink(t / "victim", t / "data/analytics.jsonl");
             return t / "data";
         }},
        {"a pipe", [](const TempFolder& t) { return ::mkfifo((t / "analytics.jsonl").c_str(), 0644), t.path(); }},
        {"a folder", [](const TempFolder& t) { return std::filesystem::create_directory(t / "analytics.jsonl"), t.path(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        std::ofstream(data / "victim") << "someone else's";
        const std::string folder = c.make(data);
        Log::setQuiet(true);
        Log::Capture log;
        FileAnalytics analytics(folder);
        analytics.design("a");
        // The count after the first event is the baseline. If it is 1 after "a", it must still be
        // 1 after "b".
        const size_t said = log.lines().size();
        analytics.design("b");
        Log::setQuiet(false);
        EXPECT_EQ(log.lines().size(), said) << "said once";
        EXPECT_TRUE(log.contains("kept in memory"));
        EXPECT_EQ(analytics.events().size(), 2u);
        std::ifstream victim(data / "victim");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "someone else's");
    }
}

TEST(RecordingAnalytics, KeepsEventsInTheDriversForm) {
    RecordingAnalytics analytics;
    analytics.initialise();
    analytics.design("Tidy Up:1.0.0:Open Level:7");
    analytics.progression(ProgressionStatus::Fail, "Goods sort", 12);
    EXPECT_EQ(analytics.initialiseCount(), 1);
    // The whole array is compared, so an extra field such as the file log's "time" would fail
    // here. Event order matters, key order does not.
    EXPECT_EQ(analytics.events(), nlohmann::json::parse(R"([
        {"kind":"design","text":"Tidy Up:1.0.0:Open Level:7"},
        {"kind":"progression","status":"fail","name":"Goods sort","score":12}])"));
}
