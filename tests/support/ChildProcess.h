#pragma once
// Test steps that need a disk that misbehaves run in a forked child, so a read-only mount or a file
// size limit never reaches the test process: the child's body returns JSON, which the parent checks.
#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// Runs `body` in a forked child; its JSON, or {"died": "<how>"} when it did not return.
nlohmann::json inChild(const std::function<nlohmann::json()>& body);

// In a child only. Makes `path` (a file or a folder) read-only even for root: a read-only bind mount
// in a mount namespace of the child's own, or, for another user, its write permissions removed.
// False (with the reason) when neither is possible on this machine.
bool makeReadOnly(const std::string& path, std::string& why);

// In a child only. Mounts an empty filesystem of `bytes` over `folder` (what was in it is hidden
// until the child ends), so the test can fill it up as a disk fills. False (with the reason) when
// this machine allows no mount.
bool mountSmallDisk(const std::string& folder, size_t bytes, std::string& why);
// Fills the filesystem under `folder` with one file of that name until nothing more fits.
void fillDisk(const std::string& file);

// In a child only. Files may not grow beyond `bytes`: writes past it fail as on a full disk.
void limitFileSize(size_t bytes);
// In a child only. Lifts the limit again: the disk has room once more.
void unlimitFileSize();

}  // namespace testsupport
