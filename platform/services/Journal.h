#pragma once
// What a platform service was asked, in order, as JSON objects: the automation driver's `services`
// command and the tests read it.
#include <nlohmann/json.hpp>

namespace engine {

class Journal {
public:
    void record(nlohmann::json entry) { entries_.push_back(std::move(entry)); }
    const nlohmann::json& entries() const { return entries_; }
    void clear() { entries_ = nlohmann::json::array(); }

private:
    nlohmann::json entries_ = nlohmann::json::array();
};

}  // namespace engine
