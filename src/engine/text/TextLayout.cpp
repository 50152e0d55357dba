#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"

#include <numeric>

namespace vantor {

namespace {

constexpr float lineHeight = 1.2f;
/// From the top of a line, in ems; it puts capitals in the middle.
constexpr float baselineDepth = 0.95f;
constexpr float smallestSize = 6;
constexpr float shrinkStep = 0.96f;
/// How close balancing comes to the narrowest width, in view units.
constexpr float balanceTolerance = 1;

bool isBlank(char32_t character)
{
    return character <= U' ';
}

/// How much of a text lies before its origin: none, half or all, in the order of the alignments.
template <typename Alignment>
float shareBeforeOrigin(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : text(text)
    , style(style)
    , characters(decodeUtf8(text))
    , fittedSize(style.size)
    , wrapWidth(style.width)
{
    if (characters.empty())
        return;
    const auto advances = measure(characters, style.font);
    const bool mayWrap = style.width > 0 && std::reduce(advances.begin(), advances.end()) * style.size > style.width;
    const auto breaks = mayWrap ? findLineBreaks(characters) : std::vector<bool>(characters.size());
    const bool mayShrink = style.width > 0 && style.height > 0;
    const auto fits = [&] {
        // One line needs no room for the gap to a next one.
        return wrap(advances, breaks) && (placedLines.size() == 1 ? fittedSize : height()) <= style.height;
    };
    while (!fits() && mayShrink && fittedSize > smallestSize)
        fittedSize *= shrinkStep;
    if (style.balance && placedLines.size() > 1)
        balance(advances, breaks);
    place();
}

std::u32string_view TextLayout::charactersOf(const Line& line) const
{
    return std::u32string_view(characters).substr(line.begin, line.end - line.begin);
}

std::vector<float> TextLayout::measure(std::u32string_view characters, TextStyle::Face face)
{
    std::vector<float> advances(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] < U' ')
            continue;
        const Font& font = Fonts::get().fontFor(characters[i], face);
        advances[i] = font.advance(characters[i]);
        if (i + 1 < characters.size())
            advances[i] += font.kerning(characters[i], characters[i + 1]);
    }
    return advances;
}

bool TextLayout::wrap(const std::vector<float>& advances, const std::vector<bool>& breaks)
{
    placedLines.clear();
    bool areWordsWhole = true;
    size_t begin = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < characters.size();) {
        if (breaks[i])
            lastBreak = i;
        width += advances[i] * fittedSize;
        const bool overflows = wrapWidth > 0 && width > wrapWidth && i > begin && !isBlank(characters[i]);
        if (characters[i] == U'\n') {
            ++i;
        } else if (!overflows) {
            ++i;
            continue;
        } else if (lastBreak > begin) {
            i = lastBreak;
        } else {
            areWordsWhole = false;
        }
        addLine(begin, i, advances);
        begin = i;
        width = 0;
    }
    addLine(begin, characters.size(), advances);
    return areWordsWhole;
}

/// Narrows the lines by halves for as long as the text keeps its count of lines.
void TextLayout::balance(const std::vector<float>& advances, const std::vector<bool>& breaks)
{
    const size_t lineCount = placedLines.size();
    float fits = wrapWidth;
    float tooNarrow = 0;
    while (fits - tooNarrow > balanceTolerance) {
        wrapWidth = (fits + tooNarrow) / 2;
        const bool keeps = wrap(advances, breaks) && placedLines.size() == lineCount;
        (keeps ? fits : tooNarrow) = wrapWidth;
    }
    wrapWidth = fits;
    wrap(advances, breaks);
}

void TextLayout::addLine(size_t begin, size_t end, const std::vector<float>& advances)
{
    // Spaces at the very end of the text are kept, since a caret may follow them.
    const bool isLast = end == characters.size();
    while (!isLast && end > begin && isBlank(characters[end - 1]))
        --end;
    placedLines.push_back({begin, end, std::reduce(advances.data() + begin, advances.data() + end) * fittedSize});
}

float TextLayout::height() const
{
    return static_cast<float>(placedLines.size()) * lineHeight * fittedSize;
}

void TextLayout::place()
{
    const float top = height() * shareBeforeOrigin(style.valign);
    box = {{0, top - height()}, {0, top}};
    float y = top - baselineDepth * fittedSize;
    for (Line& line : placedLines) {
        line.baseline = {-line.width * shareBeforeOrigin(style.align), y};
        box.min.x = std::min(box.min.x, line.baseline.x);
        box.max.x = std::max(box.max.x, line.baseline.x + line.width);
        y -= lineHeight * fittedSize;
    }
}

} // namespace vantor
