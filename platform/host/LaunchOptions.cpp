/*
 * Turns the command line into a LaunchOptions, or into one error message. parse looks each flag up
 * in two tables: switches, which set a bool, and valued flags, whose functions check the text and
 * store the result. Those functions return an empty string on success or the end of a sentence, to
 * which parse adds the flag's name. The first error stops the parsing, and no options are
 * returned. The number helpers accept a text only if all of it is a number.
 */
#include "platform/host/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace engine {

namespace {

// from_chars stops at the first character that does not fit, so the end pointer is checked to
// refuse "12x". Signs, leading spaces and numbers too large for 64 bits fail as well.
bool parseUnsigned(const std::string& s, uint64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The end check refuses trailing text such as "0.1s". strtof also reads "nan" and "inf" and turns
// an overflow into infinity; isfinite refuses these.
bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// Splits at sep and needs a number in each piece, so an empty text, "1,,2" and "1,2," all fail. On
// failure, out may hold the pieces read so far.
bool parseFloats(const std::string& s, char sep, std::vector<float>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        float f;
        if (!parseFloat(s.substr(start, at == std::string::npos ? std::string::npos : at - start), f)) return false;
        out.push_back(f);
        if (at == std::string::npos) return true;
        start = at + 1;
    }
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    using Apply = std::function<std::string(LaunchOptions&, const std::string&)>;  // returns an error
    // The pointers lead into o, so o must be declared before this table and stay in place while
    // the loop runs.
    const std::map<std::string, bool*, std::less<>> switches{
        {"--headless", &o.headless}, {"--drive", &o.drive}, {"--fullscreen", &o.fullscreen}, {"--help", &o.help},
        {"--version", &o.version}};
    const std::map<std::string, Apply, std::less<>> valued{
        {"--data-dir", [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "needs a folder";
             o.dataDir = v;
             return {};
         }},
        {"--frame-log", [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "needs a file";
             o.frameLog = v;
             return {};
         }},
        {"--seed", [](LaunchOptions& o, const std::string& v) -> std::string {
             uint64_t seed;
             if (!parseUnsigned(v, seed)) return "expects a whole number 0 or above, got \"" + v + "\"";
             o.seed = seed;
             return {};
         }},
        {"--scene", [](LaunchOptions& o, const std::string& v) -> std::string {
             // A scene's name becomes part of a file name below assets/scenes, so slashes and a
             // leading dot are refused.
             if (v.empty() || v.find('/') != std::string::npos || v[0] == '.') return "expects a scene name, got \"" + v + "\"";
             o.scene = v;
             return {};
         }},
        {"--window", [](LaunchOptions& o, const std::string& v) -> std::string {
             size_t x = v.find('x');
             uint64_t w, h;
             // The split is at the first 'x', so "800x600x2" fails on its second part "600x2". The
             // parsing comes first in the condition because w and h have no value until it
             // succeeds; the upper limit also makes the casts to int below lossless.
             if (x == std::string::npos || !parseUnsigned(v.substr(0, x), w) || !parseUnsigned(v.substr(x + 1), h) ||
                 w < 64 || h < 64 || w > 16384 || h > 16384)
                 return "expects WIDTHxHEIGHT in pixels (64 to 16384), got \"" + v + "\"";
             o.windowWidth = int(w);
             o.windowHeight = int(h);
             return {};
         }},
        {"--ads", [](LaunchOptions& o, const std::string& v) -> std::string {
             auto ads = AdAvailability::parse(v);
             if (!ads) return "expects none, video, interstitial or both, got \"" + v + "\"";
             o.ads = *ads;
             return {};
         }},
        {"--safe-area", [](LaunchOptions& o, const std::string& v) -> std::string {
             std::vector<float> f;
             // The position may be 0 but the size may not. The count is checked before the
             // elements are read.
             if (!parseFloats(v, ',', f) || f.size() != 4 || f[0] < 0 || f[1] < 0 || f[2] <= 0 || f[3] <= 0)
                 return "expects X,Y,W,H in reference pixels (width and height above 0), got \"" + v + "\"";
             o.safeArea = Rect{f[0], f[1], f[2], f[3]};
             return {};
         }},
        {"--fixed-dt", [](LaunchOptions& o, const std::string& v) -> std::string {
             float dt;
             // The limit is a float literal on purpose: 0.1f is slightly above the double 0.1, so
             // comparing with the double would refuse "0.1" itself.
             if (!parseFloat(v, dt) || dt <= 0 || dt > 0.1f) return "expects seconds above 0 and at most 0.1, got \"" + v + "\"";
             o.fixedDt = dt;
             return {};
         }},
    };

    // A valued flag given twice overwrites its field, so the last one wins.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". "--seed=" gives an
        // empty value, which is not the same as none and goes to the flag's own check.
        if (size_t eq = flag.find('='); eq != std::string::npos && flag.rfind("--", 0) == 0) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (auto s = switches.find(flag); s != switches.end()) {
            if (value) { error = flag + " takes no value"; return std::nullopt; }
            *s->second = true;
            continue;
        }
        auto v = valued.find(flag);
        if (v == valued.end()) { error = "unknown option \"" + args[i] + "\" (see --help)"; return std::nullopt; }
        if (!value) {
            if (i + 1 >= args.size()) { error = flag + " needs a value"; return std::nullopt; }
            // The next argument is taken as the value even if it begins with dashes; advancing i
            // keeps it from being read as a flag too.
            value = args[++i];
        }
        // Joins the flag and the reason, as in "--data-dir needs a folder".
        if (std::string e = v->second(o, *value); !e.empty()) { error = flag + " " + e; return std::nullopt; }
    }
    return o;
}

// The flags, limits and defaults are repeated here as plain text, so a change to the tables in
// parse or to the defaults in LaunchOptions has to be made here as well.
std::string LaunchOptions::usage(const std::string& program) {
    return "usage: " + program + " [options]\n"
           "  --headless             run without a window (software rendering, fixed time steps)\n"
           "  --drive                read automation commands, one JSON object per line, on stdin\n"
           "  --data-dir DIR         keep the save store and other files in DIR\n"
           "  --seed N               seed the random draws\n"
           "  --scene NAME           start in scene NAME instead of \"Home\"\n"
           "  --window WxH           window size in pixels (default: the largest 9:16 window the screen holds)\n"
           "  --fullscreen           start full screen\n"
           "  --ads none|video|interstitial|both   which rewarded ads are available (default both)\n"
           "  --safe-area X,Y,W,H    pretend the screen's safe area is this rectangle (reference pixels, top left)\n"
           "  --fixed-dt S           seconds per headless frame (default 1/60)\n"
           "  --frame-log FILE       write each frame's time to FILE (\"<frame> <ms> <scene>\" a line)\n"
           "  --help                 show this text\n"
           "  --version              print the game's name and version\n";
}

}  // namespace engine
