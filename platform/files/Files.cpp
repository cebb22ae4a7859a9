/*
 * Wraps file system calls so that callers get a bool, an optional or an empty result, with
 * failures mostly logged here. Writes go through writeBytes, which fills a new temporary file and
 * renames it over the target; writeText and copy build on it. Reads go through readBytes, which
 * checks the opened descriptor and enforces a size limit. The only state shared between calls is
 * the atomic counter that keeps temporary names apart.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

// Any kind of entry counts, folders included. An error while looking gives false, without a log
// line.
bool Files::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // Judged by the error code, not by the result of fs::remove, which is also false when there
    // was nothing to delete.
    if (ec) {
        Log::error("Files: cannot delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::createFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that is already there, so success is decided
    // by the error code and by what now stands at the path.
    if (ec || !fs::is_directory(folder, ec)) {
        Log::error("Files: cannot create folder " + folder + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

// One write may take fewer bytes than asked: if 4 of 10 are taken, the next turn offers the other
// 6. A call interrupted by a signal before writing anything is simply repeated.
static bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool Files::writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        Log::error("Files: write to an empty path refused");
        return false;
    }
    // Only a regular file is ever replaced: a device, a pipe, a folder or a link at the path is refused.
    std::error_code ec;
    // symlink_status looks at a link itself; plain status would follow it and report the file
    // behind it.
    fs::file_status existing = fs::symlink_status(path, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        Log::error("Files: " + path + " exists and is not a regular file; not written");
        return false;
    }
    fs::path target(path);
    if (target.has_parent_path() && !createFolder(target.parent_path().string())) return false;

    // The temporary file is always a new one of ours (never an existing file or link).
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    // For "save.json" in process 42 the first name is "save.json.tmp.42.0". O_EXCL makes open fail
    // if that name is taken, and the next turn tries a new number, up to 100 times. Any other
    // error would only repeat, so it ends the loop.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::error("Files: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename, so the target's name is not moved to content that has
    // yet to reach the disk.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved at once because close and unlink may change errno before the message is built. After a
    // success the value means nothing and is not used.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::error("Files: cannot write " + path + ": " + std::strerror(err));
    }
    return ok;
}

bool Files::writeText(const std::string& path, std::string_view text) {
    return writeBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path, size_t maxBytes) {
    // Opened without waiting (a pipe would block the open until a writer came) and judged by what
    // was opened, so the file cannot be swapped between the check and the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Log::warning("Files: cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    // Closes the descriptor on each of the return paths below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::warning("Files: cannot read " + path + ": it is not a regular file");
        return std::nullopt;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        Log::warning("Files: cannot read " + path + ": it holds " + std::to_string(st.st_size) + " bytes, more than the " +
                     std::to_string(maxBytes) + " a file of its kind may");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t got = 0;
    for (;;) {
        // Past the measured size (the file grew since) the rest comes in small pieces, up to the limit.
        uint8_t spill[4096];
        // Reads fill the measured buffer first, then go to spill. A file measured at 10 bytes that
        // grows to 13 gives 10 directly and 3 through spill; the read after that returns 0 and
        // ends the loop.
        const bool measured = got < bytes.size();
        ssize_t n = measured ? ::read(fd, bytes.data() + got, bytes.size() - got) : ::read(fd, spill, sizeof spill);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::error("Files: read of " + path + " failed: " + std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        if (!measured) {
            if (bytes.size() + size_t(n) > maxBytes) {
                Log::warning("Files: cannot read " + path + ": it grew past the " + std::to_string(maxBytes) + " bytes a file of its kind may");
                return std::nullopt;
            }
            bytes.insert(bytes.end(), spill, spill + n);
        }
        got += size_t(n);
    }
    // Cuts off the unused tail when the file shrank after it was measured: 10 expected but 7 read
    // leaves 7 bytes.
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& path, size_t maxBytes) {
    auto bytes = readBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::matches(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with backtracking to the last '*'.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The '*' first stands for nothing; mark remembers where in the name its run would
            // end.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character and the rest of the pattern
            // starts again. With "abac" and "*ac", the try at 0 fails on 'b', the one at 1 fails
            // at once, and the one at 2 matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so only trailing stars may remain: "ab" fits "ab*" but not "ab?".
    return p == pattern.size();
}

std::vector<std::string> Files::list(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> found;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (matches(it->path().filename().string(), pattern)) found.push_back(it->path().string());
    }
    // Entries found before the error are still returned.
    if (ec) Log::error("Files: cannot list " + folder + ": " + ec.message());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// The whole file passes through memory, so the default size limit of readBytes applies to copies
// too.
bool Files::copy(const std::string& from, const std::string& to) {
    auto bytes = readBytes(from);
    if (!bytes) return false;
    return writeBytes(to, *bytes);
}

std::string Files::join(const std::string& folder, std::string_view name) {
    fs::path rel(name);
    // An absolute name would replace folder when the two are joined with '/', and a zero byte
    // would cut the path short in C calls.
    bool safe = !name.empty() && !rel.is_absolute() && name.find('\0') == std::string_view::npos;
    // Compares whole path parts: "a/../b" is refused although it would end up inside, while "..a"
    // is accepted.
    for (auto& part : rel)
        if (part == "..") safe = false;
    if (!safe) {
        Log::error("Files: refused path '" + std::string(name) + "' below " + folder);
        return {};
    }
    // Normalising works on the text alone: "saves" and "./a//b.json" give "saves/a/b.json".
    return (fs::path(folder) / rel).lexically_normal().string();
}

}  // namespace engine
