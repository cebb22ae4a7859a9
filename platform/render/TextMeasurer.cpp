#include "platform/render/TextMeasurer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

const TextMeasurer& TextMeasurer::current() {
    static const EstimatedTextMeasurer estimate;
    Engine* e = Engine::current();
    const TextMeasurer* provided = e ? e->find<TextMeasurer>() : nullptr;
    return provided ? *provided : estimate;
}

float TextMeasurer::fittedFontSize(std::string_view text, const TextStyle& style, Vec2 box) {
    const TextMeasurer& m = current();
    const float minSize = std::min(style.minSize, style.fontSize);
    // The sizes tried are fontSize, fontSize - 1, ... down to minSize: the largest that fits, else
    // minSize. Text takes less room as it shrinks, so halving the range finds it in a few measures
    // (each new size of a real font is laid out afresh: trying them one by one cost milliseconds).
    auto sizeAt = [&](int k) { return std::max(minSize, style.fontSize - float(k)); };
    auto fits = [&](int k) {
        Vec2 s = m.measure(text, style, sizeAt(k), box.x);
        return s.x <= box.x + 0.5f && s.y <= box.y + 0.5f;
    };
    const int last = int(std::ceil(style.fontSize - minSize));  // sizeAt(last) is minSize
    if (last <= 0 || fits(0)) return style.fontSize;
    int tooBig = 0, answer = last;
    while (answer - tooBig > 1) {
        int mid = (tooBig + answer) / 2;
        if (fits(mid)) answer = mid;
        else tooBig = mid;
    }
    return sizeAt(answer);
}

static size_t codePoints(std::string_view s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Vec2 EstimatedTextMeasurer::measure(std::string_view text, const TextStyle& style, float fontSize, float maxWidth) const {
    const float charWidth = fontSize * (style.bold ? 0.55f : 0.5f);
    const float lineHeight = fontSize * 1.2f;
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        float width = 0;
        ++lines;
        // Greedy word wrap: a word that does not fit starts a new line.
        size_t pos = 0;
        while (pos < line.size()) {
            size_t space = line.find(' ', pos);
            std::string_view word = line.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos + 1);
            float w = float(codePoints(word)) * charWidth;
            if (style.wrap && maxWidth > 0 && width > 0 && width + w > maxWidth) {
                widest = std::max(widest, width);
                width = 0;
                ++lines;
            }
            width += w;
            pos += word.size();
        }
        widest = std::max(widest, width);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest, float(lines) * lineHeight};
}

}  // namespace engine
