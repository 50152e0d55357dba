#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Unicode.h"

namespace vantor {

class TextLayout;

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

private:
    const TextLayout& layout() const;

    mutable std::shared_ptr<const TextLayout> laidOut;
};

} // namespace vantor
