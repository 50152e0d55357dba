#pragma once

#include "engine/graphics/Drawable.h"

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
};

/// Text in the scene, cream unless coloured. Its fields are `text`, `color`, `maxCharacters` and those of TextStyle,
/// with choices in small letters: <Label text="100" font="body" size="18" align="left" valign="top" width="300"/>.
class Label final : public Drawable {
public:
    static constexpr int allCharacters = -1;

    std::string text; ///< UTF-8.
    TextStyle style;
    int visibleCharacters = allCharacters; ///< The rest keeps its place unseen, as typing needs.
    int maxCharacters = 0; ///< A limit for whoever fills the label to respect; 0 for none.

    Label();
    int characterCount() const;

    void describe(Fields& fields) override;
    /// Of the text as it is laid out now.
    Rect bounds() const override;
    void draw(Painter& painter) override;
};

/// Characters, not bytes.
int countCharacters(std::string_view text);
std::string toCapitals(std::string_view text, std::string_view language);

} // namespace vantor
