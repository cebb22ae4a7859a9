#pragma once
// Runs the real game binary under its automation driver: one JSON command per line to its stdin, one
// JSON answer per line from its stdout. Each client has a fresh data folder; the game's log goes to a
// file in it.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include <nlohmann/json.hpp>

class DriverClient {
public:
    // Starts the game with --headless --drive --data-dir <fresh folder> --seed 1 and the given flags.
    explicit DriverClient(const std::vector<std::string>& flags = {});
    // The same on a data folder of the caller's, which is kept.
    DriverClient(const std::vector<std::string>& flags, const std::filesystem::path& dataDir);
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    // Sends a command and returns its answer; a missing or broken answer fails the test and gives null.
    nlohmann::json send(const nlohmann::json& command) { return sendLine(command.dump()); }
    nlohmann::json sendLine(const std::string& line);
    // A command sent without waiting for its answer (false when the game does not take it), and the
    // next answer read on its own (null when none comes within timeoutMs).
    bool post(const nlohmann::json& command);
    nlohmann::json nextAnswer(int timeoutMs);
    // Ends the game at once with SIGKILL, as a phone ends an app.
    void kill();
    // Sends a command and kills the game the moment it next writes its save (save.db and its journal
    // files), inside the write; if the command is answered without writing, the kill comes then.
    // True when the kill came inside a write.
    bool postAndKillInSave(const nlohmann::json& command);
    // Closes the game's stdin, waits, and returns its exit status (-2 if it did not exit normally).
    int finish();
    // The game's peak resident memory in KiB, known once it has ended (0 before).
    long peakMemoryKb() const { return peakKb_; }
    // What the game wrote to stdout that was not read as an answer (must stay empty).
    std::string unreadOutput();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::string log() const;

private:
    void start(const std::vector<std::string>& flags);
    int reap();  // waits for the game; its wait status
    bool readLine(std::string& line, int timeoutMs);

    std::filesystem::path dataDir_;
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffer_;
    int status_ = -1;  // -1 while running, -2 when it did not exit normally
    bool ownsDataDir_ = true;
    long peakKb_ = 0;
};
