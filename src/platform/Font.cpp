/*
 * Measures characters and paints them with FreeType. `advance` and `kerning` read unscaled font
 * units and divide by the em, so the size that `draw` last set does not affect them. `draw` loads
 * an outline, strokes it if asked, moves it to the pen and renders it; FreeType then calls
 * `paintSpans` with runs of coverage, which are blended into the picture.
 */
#include "platform/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <span>
#include <utility>

namespace vantor {

namespace {

using Shape = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

struct Brush {
    Picture& picture;
    std::uint32_t color;
};

// FreeType counts rows upwards from the bottom and the picture downwards from the top: y 0 in a
// picture 100 high is row 99. Nothing is checked against the edges here; the clip box set in
// `draw` keeps the spans inside.
void paintSpans(int y, int count, const FT_Span* spans, void* user)
{
    auto& [picture, color] = *static_cast<Brush*>(user);
    for (const FT_Span& span : std::span(spans, count)) {
        const std::uint32_t ink = fadePixel(color, span.coverage);
        // The ink's top byte is its alpha: at 64 the old pixel keeps a weight of 191 out of 255,
        // at 255 it keeps none.
        for (auto& pixel : std::span(&picture.at(span.x, picture.size.height - 1 - y), span.len))
            pixel = ink + fadePixel(pixel, 255 - (ink >> 24));
    }
}

Shape shapeOf(FT_GlyphSlot slot, float spread)
{
    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0 && spread > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The last argument lets FreeType free the unstroked glyph when it puts the stroked one in
        // its place.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    return {glyph, FT_Done_Glyph};
}

} // namespace

struct Font::Face {
    // Frees the face along with the library, also when the constructor of `Font` throws after
    // opening only the library.
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt glyphOf(char32_t character) const { return FT_Get_Char_Index(handle, character); }
    // In a face with 2048 units to the em, 512 units are 0.25.
    float toEms(FT_Pos units) const { return float(units) / float(handle->units_per_EM); }

    FT_Library library = nullptr;
    FT_Face handle = nullptr; ///< Owned by the library.
    float size = 0;
};

Font::Font(const Path& file)
    : face(std::make_unique<Face>())
{
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0)
        throw std::runtime_error(file.string() + ": not a font that can be read");
}

// Defined here because `unique_ptr` needs the whole of `Face` to delete it.
Font::~Font() = default;

bool Font::has(char32_t character) const
{
    // Index 0 is FreeType's answer for a character that the face lacks.
    return face->glyphOf(character) != 0;
}

float Font::advance(char32_t character) const
{
    FT_Fixed units = 0;
    FT_Get_Advance(face->handle, face->glyphOf(character), FT_LOAD_NO_SCALE, &units);
    return face->toEms(units);
}

float Font::kerning(char32_t left, char32_t right) const
{
    FT_Vector units{};
    FT_Get_Kerning(face->handle, face->glyphOf(left), face->glyphOf(right), FT_KERNING_UNSCALED, &units);
    return face->toEms(units.x);
}

void Font::draw(char32_t character, const Pen& pen, Picture& picture)
{
    // Sets the size only when it differs from the last draw's. With a resolution of 0 FreeType
    // assumes 72 dots per inch, so points equal pixels.
    if (std::exchange(face->size, pen.size) != pen.size)
        FT_Set_Char_Size(face->handle, 0, toFixed(pen.size), 0, 0);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Load_Char(face->handle, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return;
    const auto shape = shapeOf(face->handle->glyph, pen.spread);
    if (!shape || shape->format != FT_GLYPH_FORMAT_OUTLINE)
        return;

    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
    // Moved before rendering, so that the fraction of a pixel in the pen's place shows in the
    // coverage.
    FT_Outline_Translate(&outline, toFixed(pen.at.x), toFixed(float(picture.size.height) - pen.at.y));
    Brush brush{picture, toPixel(pen.color)};
    FT_Raster_Params raster{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
        .gray_spans = paintSpans,
        .user = &brush,
        .clip_box = {0, 0, picture.size.width, picture.size.height}};
    FT_Outline_Render(face->library, &outline, &raster);
}

} // namespace vantor
