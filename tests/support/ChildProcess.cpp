/*
 * Runs a test step in a forked process and gives that process ways to make its disk misbehave. The
 * child sends its JSON through a pipe; the parent reads it to the end, collects the exit status
 * and turns an abnormal end into a "died" object. The mount helpers share a per-process flag, so a
 * child sets up its private mount namespace once, on first need.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

nlohmann::json inChild(const std::function<nlohmann::json()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {{"died", "no pipe"}};
    pid_t child = ::fork();
    if (child < 0) return {{"died", "no fork"}};
    if (child == 0) {
        ::close(fds[0]);
        std::string out = body().dump();
        size_t sent = 0;
        // One write may take only part of the text, so the loop goes on from where the last one
        // stopped.
        while (sent < out.size()) {
            ssize_t n = ::write(fds[1], out.data() + sent, out.size() - sent);
            // _exit skips the exit handlers and stream buffers inherited from the test process.
            // The parent reports this case as "exit 3".
            if (n <= 0) ::_exit(3);
            sent += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string in;
    char buffer[4096];
    // Reading comes before waiting: a child with more output than the pipe holds would otherwise
    // block in write while the parent waits for it. The end of file arrives only because the
    // parent has closed its own write end.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) in.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {{"died", WIFSIGNALED(status) ? std::string("signal ") + ::strsignal(WTERMSIG(status))
                                             : "exit " + std::to_string(WEXITSTATUS(status))}};
    // With exceptions off, text that is not JSON gives a discarded value instead of a throw.
    return nlohmann::json::parse(in, nullptr, false);
}

namespace {

// The namespace keeps this child's mounts to it; making it private keeps them from spreading to
// the machine's mounts.
bool ownMountNamespace(std::string& why) {
    // Set only after both calls succeed, so a later call tries again after a failure.
    static bool own = false;
    if (!own) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = std::string("mount namespace: ") + std::strerror(errno);
            return false;
        }
        own = true;
    }
    return true;
}

}  // namespace

bool makeReadOnly(const std::string& path, std::string& why) {
    if (::geteuid() != 0) {
        bool folder = std::filesystem::is_directory(path);
        // A folder keeps its execute bits so that it can still be entered.
        if (::chmod(path.c_str(), folder ? 0555 : 0444) == 0) return true;
        why = std::string("chmod: ") + std::strerror(errno);
        return false;
    }
    // Root writes through permissions: only a read-only mount stops it.
    if (!ownMountNamespace(why)) return false;
    // Two steps, because a new bind mount does not take the read-only flag; only the remount
    // applies it.
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why = std::string("read-only bind mount: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool mountSmallDisk(const std::string& folder, size_t bytes, std::string& why) {
    if (!ownMountNamespace(why)) return false;
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tidy-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why = std::string("tmpfs: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void fillDisk(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    char block[4096] = {};
    // A short write still counts as progress; the loop ends when nothing more is accepted.
    while (::write(fd, block, sizeof block) > 0) {}
    ::close(fd);
}

void limitFileSize(size_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. The hard one stays, so unlimitFileSize can raise the soft limit
    // back to it without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void unlimitFileSize() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace testsupport
