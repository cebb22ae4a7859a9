/*
 * Reads assets from loose files on disk, whole or just their first bytes. Both reads open the file
 * once and check it through that descriptor, so the kind and size they act on belong to the file
 * they read even if the path is replaced meanwhile. Failures come back as an empty optional;
 * nothing is logged here.
 */
#include "platform/resources/FolderAssetSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Opens a regular file for reading; -1 for anything else. O_NONBLOCK keeps a fifo from stalling the open.
int openRegular(const std::string& file, struct stat& st) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno, and because a successful fstat leaves an older
        // value there: a stale ENOENT would make read() report a folder as missing.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool readAll(int fd, uint8_t* into, size_t count, size_t& got) {
    got = 0;
    while (got < count) {
        ssize_t n = ::read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += size_t(n);
    }
    return true;
}

}  // namespace

bool FolderAssetSource::has(const std::string& path) const {
    struct stat st {};
    return ::stat(file(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> FolderAssetSource::read(const std::string& path, size_t maxBytes, std::string& error) const {
    struct stat st {};
    int fd = openRegular(file(path), st);
    if (fd < 0) {
        error = errno == ENOENT ? "is missing" : "cannot be read";
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t got = 0;
    bool ok = readAll(fd, bytes.data(), bytes.size(), got);
    ::close(fd);
    // A file that shrank since fstat ends early; half an asset is refused rather than returned.
    if (!ok || got != bytes.size()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> FolderAssetSource::readStart(const std::string& path, size_t count) const {
    struct stat st {};
    int fd = openRegular(file(path), st);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes(count);
    size_t got = 0;
    bool ok = readAll(fd, bytes.data(), count, got);
    ::close(fd);
    if (!ok) return std::nullopt;
    // A file of 10 bytes asked for 24 gives 10, so callers must check the length.
    bytes.resize(got);
    return bytes;
}

}  // namespace engine
