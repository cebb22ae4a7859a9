#pragma once
// The window's first size and place when none is asked for: the largest 9:16 window whose frame
// (title bar and borders) fits the display's usable area (without taskbars and docks), centred in
// it. Sizes are in the display's own units (points where the system scales, pixels elsewhere), so a
// high-DPI display gets a window of the same physical size as a plain one of the same dimensions.
namespace engine {

class WindowFit {
public:
    struct Area { int x = 0, y = 0, w = 0, h = 0; };
    struct Borders { int top = 0, left = 0, bottom = 0, right = 0; };

    // The client area (what the game draws in); never larger than the usable area, at least 9 x 16.
    static Area choose(Area usable, Borders borders);
};

}  // namespace engine
