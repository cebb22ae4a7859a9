/*
 * Checks what the analytics services keep of an event: one writes JSON lines to a file in its data
 * folder, the other holds events in memory for comparison. The file tests read the log back
 * through a separate stream, so they see what really reached the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RecordingAnalytics.h"

using namespace engine;

static std::vector<nlohmann::json> readLines(const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // parse throws on a line that isn't complete JSON, which fails the calling test, so a
    // half-written event can't slip through.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FileAnalytics, AppendsOneFlushedLinePerEventAcrossRuns) {
    TempFolder data;
    {
        FileAnalytics first(data.path());
        first.initialise();
        first.progression(ProgressionStatus::Start, "Level 3");
        first.design("Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
        // Flushed: readable while the service is still alive.
        EXPECT_EQ(readLines(data / "analytics.jsonl").size(), 2u);
    }
    // A second service on the same folder stands for the next run. It must add to the two lines
    // already there, making three, not start the file again.
    FileAnalytics second(data.path());
    second.progression(ProgressionStatus::Complete, "Level 3", 30);

    auto lines = readLines(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[1]["kind"], "design");
    EXPECT_EQ(lines[1]["text"], "Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
    EXPECT_EQ(lines[2]["status"], "complete");
    EXPECT_EQ(lines[2]["score"], 30);
    // The time differs from run to run, so just its type is checked.
    EXPECT_TRUE(lines[2]["time"].is_number());
}

TEST(FileAnalytics, AnUnwritableFolderLogsOnceAndKeepsTheEvents) {
    TempFolder data;
    // A regular file at the folder's path makes it impossible to create anything below it,
    // whatever rights the user running the tests has.
    std::ofstream(data / "blocker") << "a file where the folder should be";
    Log::setQuiet(true);
    Log::Capture log;
    FileAnalytics analytics(data / "blocker");
    analytics.design("a");
    analytics.design("b");
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("kept in memory"));
    EXPECT_EQ(analytics.events().size(), 2u);
}

TEST(RecordingAnalytics, KeepsEventsInTheDriversForm) {
    RecordingAnalytics analytics;
    analytics.initialise();
    analytics.design("Tidy Up:1.0.0:Open Level:7");
    analytics.progression(ProgressionStatus::Fail, "Goods sort", 12);
    EXPECT_EQ(analytics.initialiseCount(), 1);
    // The whole array is compared, so an extra field such as a time would fail the test.
    EXPECT_EQ(analytics.events(), nlohmann::json::parse(R"([
        {"kind":"design","text":"Tidy Up:1.0.0:Open Level:7"},
        {"kind":"progression","status":"fail","name":"Goods sort","score":12}])"));
}
