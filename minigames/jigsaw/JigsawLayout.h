#pragma once
// One jigsaw layout of the data file "data.json": which board cells form the play area, which of
// them are hurdles, and how the rest is cut into pieces. A layout record is
//   {"Data": ["<hurdles>", "<play area>", "<piece>-<piece>-..."]}
// with cell numbers separated by "," (the hurdle list may be empty). Reading checks everything the
// board set-up relies on, so a bad layout is refused whole before any of it is built: every number
// is a whole decimal number from 1 to BoardCells, there are 1 to MaxPieces pieces, none empty, and
// no cell is listed twice (within a list, or in two pieces, or in a piece and as a hurdle), and
// every piece cell is in the play area.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class JigsawLayout {
public:
    static constexpr int BoardCells = 42;
    static constexpr int MaxPieces = 8;

    std::vector<int> hurdles;               // hurdleNumbers
    std::vector<int> area;                  // blockNumbers
    std::vector<std::vector<int>> pieces;   // optionNumbers, each split into its cells

    // A layout record; false with the reason when it is not one the board can be built from.
    static bool read(const nlohmann::json& record, JigsawLayout& out, std::string& why);
    // "Quest"[quest]."Level" of a parsed data file, or null when the file has no such list.
    static const nlohmann::json* levels(const nlohmann::json& data, int quest);
};
