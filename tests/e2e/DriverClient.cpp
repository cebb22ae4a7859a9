/*
 * Starts the game as a child process joined by two pipes, writes commands to one and polls the
 * other for answers. Bytes read collect in buffer_ until a newline completes a line; whatever is
 * never taken as an answer stays for unreadOutput(). Answers are matched to commands by order
 * alone, so each post() needs its nextAnswer() before the next sendLine(), which would otherwise
 * take the older answer. finish() and kill() both move status_ away from -1 after reap(), and that
 * value keeps either from waiting for the same process twice.
 */
#include "DriverClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

namespace {
// A hung game fails the test instead of hanging the suite.
constexpr int kAnswerTimeoutMs = 60'000;
}

DriverClient::DriverClient(const std::vector<std::string>& flags) {
    std::random_device rd;
    // A random number in the name keeps clients that run side by side out of each other's folder.
    dataDir_ = std::filesystem::temp_directory_path() / ("tidy-e2e-" + std::to_string(rd()));
    start(flags);
}

DriverClient::DriverClient(const std::vector<std::string>& flags, const std::filesystem::path& dataDir)
    : dataDir_(dataDir), ownsDataDir_(false) {
    start(flags);
}

void DriverClient::start(const std::vector<std::string>& flags) {
    std::filesystem::create_directories(dataDir_);

    std::vector<std::string> args{TIDY_GAME_BINARY, "--headless", "--drive", "--data-dir", dataDir_.string(), "--seed", "1"};
    // The caller's flags follow the fixed ones, so an option such as --seed can appear twice on
    // the command line.
    args.insert(args.end(), flags.begin(), flags.end());
    const std::string logFile = (dataDir_ / "game.log").string();

    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    signal(SIGPIPE, SIG_IGN);  // a game that died shows as a failed write, not a dead test
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        int err = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // The copies on stdin and stdout remain. If the child kept in[1], it would hold its own
        // input open and never see the end of it when the test closes its side.
        close(in[0]); close(in[1]); close(out[0]); close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers copied from the test process,
        // and finish() then reports 127.
        _exit(127);
    }
    // While the parent held out[1], reads from the game would never reach the end of the pipe,
    // even after the game is gone.
    close(in[0]);
    close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
}

DriverClient::~DriverClient() {
    // The game must have ended before its folder is removed, as it may still be writing there. The
    // error code keeps a failed removal from throwing out of the destructor.
    finish();
    if (fromGame_ >= 0) close(fromGame_);
    std::error_code ec;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ec);
}

// One read may bring part of a line or several: after "a\nb" the line is "a" and "b" waits in
// buffer_ for the next call. The timeout applies to each poll, not to the whole line. False means
// timeout, error or end of the pipe.
bool DriverClient::readLine(std::string& line, int timeoutMs) {
    while (true) {
        if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        pollfd p{fromGame_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char chunk[65536];
        ssize_t n = read(fromGame_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, size_t(n));
    }
}

nlohmann::json DriverClient::sendLine(const std::string& line) {
    std::string out = line + "\n";
    if (toGame_ < 0 || write(toGame_, out.data(), out.size()) != ssize_t(out.size())) {
        ADD_FAILURE() << "the game does not take commands any more: " << line << "\n" << log();
        return nullptr;
    }
    nlohmann::json answer = nextAnswer(kAnswerTimeoutMs);
    if (answer.is_null()) ADD_FAILURE() << "no answer to " << line << "\n" << log();
    return answer;
}

bool DriverClient::post(const nlohmann::json& command) {
    std::string out = command.dump() + "\n";
    return toGame_ >= 0 && write(toGame_, out.data(), out.size()) == ssize_t(out.size());
}

// Silence gives null without failing the test, so the caller decides what it means. A line that is
// not a JSON object with "ok" does fail it; parsing with exceptions off turns bad text into a
// discarded value.
nlohmann::json DriverClient::nextAnswer(int timeoutMs) {
    std::string answer;
    if (!readLine(answer, timeoutMs)) return nullptr;
    auto j = nlohmann::json::parse(answer, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("ok")) {
        ADD_FAILURE() << "not an answer: " << answer;
        return nullptr;
    }
    return j;
}

void DriverClient::kill() {
    // Once reaped, the process id may belong to another process, so the signal is sent only while
    // status_ is still -1.
    if (pid_ > 0 && status_ == -1) {
        ::kill(pid_, SIGKILL);
        reap();
        status_ = -2;
    }
    if (toGame_ >= 0) close(toGame_);
    toGame_ = -1;
}

bool DriverClient::postAndKillInSave(const nlohmann::json& command) {
    // The watch exists before the command goes out, so a write made at once is not missed.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, dataDir_.c_str(), IN_MODIFY | IN_CREATE) < 0) {
        ADD_FAILURE() << "cannot watch " << dataDir_;
        if (watch >= 0) close(watch);
        kill();
        return false;
    }
    bool inWrite = false;
    if (post(command)) {
        for (bool waiting = true; waiting;) {
            pollfd fds[2] = {{watch, POLLIN, 0}, {fromGame_, POLLIN, 0}};
            // Output from the game, or its end, stops the wait as "no write seen". This is tested
            // before the file events, so it wins when both are ready.
            if (poll(fds, 2, kAnswerTimeoutMs) <= 0 || (fds[1].revents & (POLLIN | POLLHUP))) break;
            alignas(inotify_event) char events[4096];
            const ssize_t n = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < n && waiting;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name).starts_with("save.db")) inWrite = true, waiting = false;
                // Records vary in length: a fixed header, then len bytes of padded name. With a
                // 16-byte header and len 16 the next one starts 32 bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }
    kill();
    close(watch);
    return inWrite;
}

// Closing stdin is what tells the game to end. Calling again returns the stored status, which is
// -2 after kill().
int DriverClient::finish() {
    if (toGame_ >= 0) {
        close(toGame_);
        toGame_ = -1;
    }
    if (pid_ > 0 && status_ == -1) {
        int status = reap();
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    }
    return status_;
}

int DriverClient::reap() {
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also hands back the resource usage of this one child;
    // Linux gives ru_maxrss in KiB.
    if (wait4(pid_, &status, 0, &usage) != pid_) return -1;
    peakKb_ = usage.ru_maxrss;
    return status;
}

std::string DriverClient::unreadOutput() {
    std::string rest = std::move(buffer_);
    buffer_.clear();
    // With the game still running, this loop would block until it wrote something or ended.
    if (status_ != -1) {  // once the game is gone the pipe ends: read what is left
        char chunk[4096];
        ssize_t n;
        while ((n = read(fromGame_, chunk, sizeof chunk)) > 0) rest.append(chunk, size_t(n));
    }
    return rest;
}

std::string DriverClient::log() const {
    std::ifstream in(dataDir_ / "game.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
