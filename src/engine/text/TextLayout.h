#pragma once

#include "engine/text/TextStyle.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace vantor {

/// A text broken into lines and placed around its origin, in view units with y up.
class TextLayout {
public:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        Vec2 baseline; ///< Its left end.
    };

    TextLayout(std::string_view text, const TextStyle& style);

    const std::vector<Line>& lines() const { return placedLines; }
    std::u32string_view charactersOf(const Line& line) const;
    /// The style's size, or less if the text had to shrink.
    float size() const { return fittedSize; }
    Rect bounds() const { return box; }

    /// How far each character moves the pen, in ems.
    static std::vector<float> measure(std::u32string_view characters, TextStyle::Face face);

    const std::string text;
    const TextStyle style;

private:
    /// False when a word was too long for a line and had to be cut.
    bool wrap(const std::vector<float>& advances, const std::vector<bool>& breaks);
    void balance(const std::vector<float>& advances, const std::vector<bool>& breaks);
    void addLine(size_t begin, size_t end, const std::vector<float>& advances);
    float height() const;
    void place();

    std::u32string characters;
    std::vector<Line> placedLines;
    float fittedSize;
    float wrapWidth; ///< The style's width, or less where lines are balanced.
    Rect box;
};

} // namespace vantor
