#pragma once

#include "platform/Picture.h"

namespace vantor {

/// One typeface. It measures in ems and without hinting, so that text breaks alike at every size of window.
class Font {
public:
    struct Pen {
        Vec2 at; ///< On the baseline, in the picture's pixels; it may lie between two.
        float size = 0; ///< Pixels to the em.
        float spread = 0; ///< Thickens the shape by this many pixels on every side.
        Color color;
    };

    /// Throws a runtime_error that names the file.
    explicit Font(const Path& file);
    ~Font();

    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;
    void draw(char32_t character, const Pen& pen, Picture& picture);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

} // namespace vantor
