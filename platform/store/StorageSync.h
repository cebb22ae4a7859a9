#pragma once
// Where the data folder's files last only once the platform has copied them out (a browser page
// keeps its files in memory and copies the folder into the browser's own storage), the save store
// asks for a copy after each commit, and the keys of that commit count as unsaved until the copy
// is done. Elsewhere a commit is lasting at once and both calls do nothing.
#include <string>
#include <vector>

namespace engine {

class StorageSync {
public:
    // After a commit of these keys.
    static void committed(const std::vector<std::string>& keys);
    // The keys committed but not yet lasting.
    static std::vector<std::string> pending();
};

}  // namespace engine
