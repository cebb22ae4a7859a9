/*
 * Turns one layout record into lists of cell numbers and refuses it with a reason at the first
 * rule it breaks. read takes the hurdles, then the play area, then the pieces, because each piece
 * cell is checked against the two lists before it. The text goes through split, cellList and
 * cellNumber on the way. levels finds the records of one quest in the parsed file.
 */
#include "minigames/jigsaw/JigsawLayout.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// An entry of "Data" as text: a string as it is, a number as its decimal text.
bool entryText(const nlohmann::json& entry, std::string& out) {
    // A list of a single cell may be written as a bare number: 7 reads the same as "7".
    if (entry.is_string()) out = entry.get<std::string>();
    else if (entry.is_number_integer()) out = std::to_string(entry.get<long long>());
    else return false;
    return true;
}

// Keeps empty parts, so "1,,2" gives three and an empty text gives one. cellList then refuses the
// empty part, which is how stray separators and empty pieces are caught.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// A cell number: a whole decimal number, blanks around it allowed, on the board.
bool cellNumber(const std::string& token, int& cell) {
    size_t b = token.find_first_not_of(" \t\r\n");
    size_t e = token.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    const char* first = token.data() + b;
    const char* last = token.data() + e + 1;
    auto [end, ec] = std::from_chars(first, last, cell);
    // The whole token must be used up, so "12a" fails although 12 was parsed.
    return ec == std::errc() && end == last && cell >= 1 && cell <= JigsawLayout::BoardCells;
}

bool cellList(const std::string& text, std::vector<int>& out, const char* what, std::string& why) {
    out.clear();
    for (const std::string& token : split(text, ',')) {
        int cell = 0;
        if (!cellNumber(token, cell)) {
            why = std::string(what) + " list has \"" + token.substr(0, 16) + "\", not a cell number from 1 to " +
                  std::to_string(JigsawLayout::BoardCells);
            return false;
        }
        if (std::find(out.begin(), out.end(), cell) != out.end()) {
            why = std::string(what) + " list names cell " + std::to_string(cell) + " twice";
            return false;
        }
        out.push_back(cell);
    }
    return true;
}

}  // namespace

bool JigsawLayout::read(const nlohmann::json& record, JigsawLayout& out, std::string& why) {
    // Starts from an empty layout. After a false return it may hold the lists read so far, so
    // callers must not use it.
    out = {};
    const nlohmann::json* data = record.is_object() && record.contains("Data") ? &record["Data"] : nullptr;
    if (!data || !data->is_array() || data->size() < 3) {
        why = "no \"Data\" array of three lists";
        return false;
    }
    std::string hurdleText, areaText, pieceText;
    if (!entryText((*data)[0], hurdleText) || !entryText((*data)[1], areaText) || !entryText((*data)[2], pieceText)) {
        why = "a \"Data\" list is neither text nor a whole number";
        return false;
    }
    // Only the hurdle list may be empty; cellList would refuse an empty text.
    if (!hurdleText.empty() && !cellList(hurdleText, out.hurdles, "the hurdle", why)) return false;
    if (!cellList(areaText, out.area, "the play-area", why)) return false;

    std::vector<std::string> groups = split(pieceText, '-');
    if (groups.size() > size_t(MaxPieces)) {
        why = std::to_string(groups.size()) + " pieces, more than the tray's " + std::to_string(MaxPieces);
        return false;
    }
    // Seeded with the hurdles, so one insert finds both a clash with a hurdle and a cell shared by
    // two pieces.
    std::set<int> used(out.hurdles.begin(), out.hurdles.end());
    for (size_t k = 0; k < groups.size(); ++k) {
        std::vector<int> cells;
        std::string name = "piece " + std::to_string(k);
        if (!cellList(groups[k], cells, name.c_str(), why)) return false;
        for (int cell : cells) {
            // A piece cell off the play area has no board place shown to drop it on.
            if (std::find(out.area.begin(), out.area.end(), cell) == out.area.end()) {
                why = "cell " + std::to_string(cell) + " of " + name + " is not in the play area";
                return false;
            }
            if (!used.insert(cell).second) {
                why = "cell " + std::to_string(cell) + " of " + name + " is already a hurdle or in another piece";
                return false;
            }
        }
        out.pieces.push_back(std::move(cells));
    }
    return true;
}

const nlohmann::json* JigsawLayout::levels(const nlohmann::json& data, int quest) {
    if (!data.is_object() || !data.contains("Quest")) return nullptr;
    const nlohmann::json& quests = data["Quest"];
    // The sign is tested before the cast, since a negative quest would turn into a huge size_t.
    if (!quests.is_array() || quest < 0 || size_t(quest) >= quests.size()) return nullptr;
    const nlohmann::json& record = quests[size_t(quest)];
    if (!record.is_object() || !record.contains("Level") || !record["Level"].is_array()) return nullptr;
    // Points into data, so it is valid only as long as data lives unchanged.
    return &record["Level"];
}
