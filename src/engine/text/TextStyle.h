#pragma once

namespace vantor {

struct TextStyle {
    enum class Face { Heading, Body, Mono, Cjk };
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Face font = Face::Heading; ///< A character that the face lacks comes from another.
    float size = 20;
    Align align = Align::Center; ///< Which side of the text lies on the object's origin.
    VerticalAlign valign = VerticalAlign::Middle;
    float width = 0; ///< Lines wrap here; 0 for never.
    float height = 0; ///< With a width: the text shrinks until it fits the box; 0 for no limit.
    float outline = 0; ///< An ink edge of this thickness.
    /// With a width: the lines are made as even as they can be without adding one, so no word is left alone.
    bool balance = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace vantor
