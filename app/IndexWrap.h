#pragma once
// Saved positions in a cycle of levels ("PlimsyLevel", "GoodSort", "RotationLevel", ...) can hold any
// number after a damaged or hand-edited save; they go through this when read, so they never index
// past the end: always 0..count-1, negatives wrapping from the end. An empty range gives 0.
inline int wrapIndex(int value, int count) {
    if (count <= 0) return 0;
    const int r = value % count;
    return r < 0 ? r + count : r;
}
