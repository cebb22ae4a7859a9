/*
 * Compares a new draw list with the last one and collects the pixel areas that may differ. The
 * matching walk in next() feeds the bounds of unmatched commands to Areas, which clips them to the
 * output and merges them down to a few. Scope counts, mask overlap and total size then decide
 * whether everything is redrawn instead. The list and its picture versions are kept, because the
 * following call compares against them.
 */
#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

using Area = DamageTracker::Area;
using Kind = DrawCommand::Kind;

// Read through the texture pointer, so even for an old command this is the present version; the
// version at drawing time has to come from versions_.
uint64_t versionOf(const DrawCommand& c) { return c.texture ? c.texture->version : 0; }

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.bold == b.bold && a.color == b.color && a.align == b.align &&
           a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize && a.outlineColor == b.outlineColor &&
           a.outlineWidth == b.outlineWidth;
}

bool sameCorners(const DrawCommand& a, const DrawCommand& b) {
    return std::memcmp(a.corners, b.corners, sizeof a.corners) == 0;
}

// Whether old command `a` (drawn with its picture at version `av`) draws what `b` draws now.
bool same(const DrawCommand& a, uint64_t av, const DrawCommand& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Kind::Triangles:
        return a.texture == b.texture && av == versionOf(b) && a.vertices.size() == b.vertices.size() &&
               a.indices == b.indices &&
               std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
    case Kind::Text:
        return a.text == b.text && sameStyle(a.style, b.style) && sameCorners(a, b) && a.boxSize.x == b.boxSize.x &&
               a.boxSize.y == b.boxSize.y;
    case Kind::PushClip:
        return a.clip == b.clip;
    case Kind::PushMask:
        return a.texture == b.texture && av == versionOf(b) && sameCorners(a, b);
    // Any Pop matches any other; next() checks the balance of scopes with its counters.
    case Kind::Pop:
        return true;
    }
    return false;
}

int depthChange(Kind k) { return k == Kind::PushClip || k == Kind::PushMask ? 1 : k == Kind::Pop ? -1 : 0; }

Area unite(const Area& a, const Area& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The test is strict: with gap 16, an area ending at x = 10 is near one starting at 25 (25 - 16 =
// 9 < 10) but not one starting at 26.
bool overlap(const Area& a, const Area& b, int gap = 0) {
    return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

// Damaged areas kept apart from each other and few: touching or near ones (a redraw per area costs a
// walk of the list) are joined.
struct Areas {
    static constexpr int kGap = 16;
    Area output;
    std::vector<Area> list;

    void add(Area a) {
        const int x0 = std::max(a.x, output.x), y0 = std::max(a.y, output.y);
        a = {x0, y0, std::min(a.x + a.w, output.x + output.w) - x0, std::min(a.y + a.h, output.y + output.h) - y0};
        if (a.empty()) return;
        // A join can grow the area until it reaches ones already passed, so the scan starts over;
        // it ends because each join shortens the list.
        for (size_t k = 0; k < list.size();) {
            if (overlap(list[k], a, kGap)) {
                a = unite(a, list[k]);
                list.erase(list.begin() + long(k));
                k = 0;
            } else {
                ++k;
            }
        }
        list.push_back(a);
        while (list.size() > DamageTracker::kMaxAreas) joinCheapest();
    }

    // Joins the two areas whose union adds the fewest pixels.
    void joinCheapest() {
        size_t bi = 0, bj = 1;
        // Listed areas do not overlap, so extra is not negative and -1 can mean "none yet". Two 10
        // x 10 areas 20 pixels apart in a row unite to 40 x 10: extra is 400 - 200 = 200.
        long long best = -1;
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j) {
                const long long extra = unite(list[i], list[j]).pixels() - list[i].pixels() - list[j].pixels();
                if (best < 0 || extra < best) best = extra, bi = i, bj = j;
            }
        const Area joined = unite(list[bi], list[bj]);
        // bj is above bi, so erasing it first leaves bi valid.
        list.erase(list.begin() + long(bj));
        list.erase(list.begin() + long(bi));
        // The union may lie near a third area, so it goes through add() again; with two taken out
        // and at most one put in, the recursion ends.
        add(joined);
    }

    long long pixels() const {
        long long n = 0;
        for (const Area& a : list) n += a.pixels();
        return n;
    }
};

}  // namespace

// last_ may stay stale: the next call skips the comparison and replaces it.
void DamageTracker::forget() { known_ = false; }

DamageTracker::Damage DamageTracker::next(const DrawList& list, uint32_t background, int w, int h,
                                          const Bounds& bounds) {
    const auto& now = list.commands();
    const auto& was = last_.commands();
    Damage damage;
    damage.whole = !known_ || background != background_ || w != w_ || h != h_;
    bool changed = damage.whole;
    if (!damage.whole) {
        Areas areas{{0, 0, w, h}, {}};
        std::vector<Area> parts;
        auto addBounds = [&](const DrawCommand& c, bool asDrawn) {
            parts.clear();
            bounds(c, asDrawn, parts);
            for (const Area& a : parts) areas.add(a);
        };
        auto touch = [&](const DrawCommand& c, bool asDrawn) {
            changed = true;
            if (c.kind == Kind::Triangles || c.kind == Kind::Text) addBounds(c, asDrawn);
        };
        // If the picture has changed since, its present pixels cannot tell what was drawn, so the
        // old command's full bounds are asked for.
        auto drawnAsNow = [&](size_t k) { return versions_[k] == versionOf(was[k]); };
        // Greedy matching: on a difference, look a little ahead on either side for the next match
        // (a command put in or taken out), else count the two as one changed command.
        constexpr size_t kLookahead = 24;
        size_t i = 0, j = 0;
        int openWas = 0, openNow = 0;  // scopes opened minus closed by unmatched commands since the last match
        bool scopesDiffer = false;
        // A count below zero means that an unmatched Pop closes a scope opened by a matched
        // command.
        auto unmatchedWas = [&](size_t k) {
            touch(was[k], drawnAsNow(k));
            if ((openWas += depthChange(was[k].kind)) < 0) scopesDiffer = true;
        };
        auto unmatchedNow = [&](size_t k) {
            touch(now[k], true);
            if ((openNow += depthChange(now[k].kind)) < 0) scopesDiffer = true;
        };
        while (i < was.size() && j < now.size() && !scopesDiffer) {
            if (same(was[i], versions_[i], now[j])) {
                // A command inside scopes opened by unmatched ones may be clipped or masked
                // differently, though it compares equal itself.
                if (openWas != 0 || openNow != 0) scopesDiffer = true;
                ++i, ++j;
                continue;
            }
            if (was[i].kind == Kind::PushClip && now[j].kind == Kind::PushClip) {
                // A clip that moved: what it holds shows differently only within its old and new rectangles.
                changed = true;
                addBounds(was[i], true);
                addBounds(now[j], true);
                // Both lists open a scope here, so the counts stay as they are and the later Pops
                // can match.
                ++i, ++j;
                continue;
            }
            // Old A B C against new A C: at B and C, d = 1 finds C in the old list, so skipWas is
            // 1 and only B is damage.
            size_t skipWas = 0, skipNow = 0;
            for (size_t d = 1; d <= kLookahead && !skipWas && !skipNow; ++d) {
                if (i + d < was.size() && same(was[i + d], versions_[i + d], now[j])) skipWas = d;
                else if (j + d < now.size() && same(was[i], versions_[i], now[j + d])) skipNow = d;
            }
            if (!skipWas && !skipNow) skipWas = skipNow = 1;
            for (size_t k = 0; k < skipWas; ++k) unmatchedWas(i++);
            for (size_t k = 0; k < skipNow; ++k) unmatchedNow(j++);
        }
        while (i < was.size()) unmatchedWas(i++);
        while (j < now.size()) unmatchedNow(j++);
        // The last test is for more than 90 percent: of 100 x 100 pixels, 9000 are still drawn in
        // parts, 9001 are not.
        damage.whole = scopesDiffer || openWas != 0 || openNow != 0 || areas.pixels() * 10 > (long long)w * h * 9;
        // A mask's layer is drawn through SDL and laid on as a whole: damage over one redraws all.
        for (const auto* side : {&was, &now})
            for (const DrawCommand& c : *side) {
                if (damage.whole || c.kind != Kind::PushMask) continue;
                parts.clear();
                bounds(c, false, parts);
                for (const Area& a : areas.list)
                    for (const Area& m : parts)
                        if (overlap(a, m)) damage.whole = true;
            }
        if (!damage.whole) damage.areas = std::move(areas.list);
    }
    // Without a change the stored list already compares equal, so the copy is saved.
    if (changed) last_ = list;
    // versions_ has to stay parallel to last_, also when the copy was skipped: then every command
    // found its match, so the lengths agree.
    versions_.resize(now.size());
    for (size_t k = 0; k < now.size(); ++k) versions_[k] = versionOf(now[k]);
    background_ = background, w_ = w, h_ = h;
    known_ = true;
    return damage;
}

}  // namespace engine
