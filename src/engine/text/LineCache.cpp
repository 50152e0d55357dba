/*
 * Renders single lines of text into pictures and caches them by characters, face, size and
 * outline. lineFor renders on a miss and stamps the line with the clock; age advances the clock
 * and drops lines with old stamps.
 */
#include "engine/text/LineCache.h"

#include "engine/Runtime.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <numeric>

namespace vantor {

namespace {

constexpr Color ink = Color::bytes(0x1b, 0x15, 0x14);
constexpr int framesKept = 60;
// Room for accents, tails and overhangs, in ems.
constexpr float roomAbove = 1.05f;
constexpr float roomBelow = 0.3f;
constexpr float roomBeside = 0.15f;

} // namespace

LineCache& LineCache::get()
{
    return service<LineCache>();
}

// The reference holds until age erases the line, since a map does not move its entries.
const LineCache::Line& LineCache::lineFor(const Key& key)
{
    auto found = lines.find(key);
    if (found == lines.end())
        found = lines.emplace(key, render(key)).first;
    found->second.lastUse = clock;
    return found->second;
}

void LineCache::age()
{
    ++clock;
    // A line last used at clock 100 is kept at 160 and dropped at 161.
    std::erase_if(lines, [this](const auto& entry) { return clock - entry.second.lastUse > framesKept; });
}

LineCache::Line LineCache::render(const Key& key)
{
    const auto advances = TextLayout::measure(key.characters, key.face);
    // In whole pixels, rounded up with one to spare: 0.15 ems at size 18 without an outline is
    // 2.7, which gives 4.
    const auto room = [&](float ems) { return static_cast<int>(std::ceil(ems * key.size + key.outline)) + 1; };
    const Vec2 baseline{float(room(roomBeside)), float(room(roomAbove))};
    Picture picture({room(roomBeside) + room(std::reduce(advances.begin(), advances.end()) + roomBeside),
        room(roomAbove) + room(roomBelow)});

    const auto write = [&](float spread, Color color) {
        Font::Pen pen{baseline, key.size, spread, color};
        for (size_t i = 0; i < advances.size(); ++i) {
            if (const char32_t character = key.characters[i]; character > U' ')
                Fonts::get().fontFor(character, key.face).draw(character, pen, picture);
            // Blanks are not drawn but still move the pen.
            pen.at.x += advances[i] * key.size;
        }
    };
    // The ink goes first so that the letters lie over it.
    if (key.outline > 0)
        write(key.outline, ink);
    write(0, {});
    return {std::make_shared<const Picture>(std::move(picture)), baseline};
}

} // namespace vantor
