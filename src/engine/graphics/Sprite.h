#pragma once

#include "engine/graphics/Drawable.h"

namespace vantor {

struct SpriteImage;

/// A picture from a collection. In a scene: <Sprite image="ui/plate" size="280 78"/>, or image="items/" for a
/// collection alone, to be given its sprite by code.
class Sprite : public Drawable {
public:
    /// When set, the picture is stretched (a nine-slice one, framed) to this size; its pivot keeps its relative place.
    Vec2 size;
    bool isAdditive = false;

    const std::string& spriteName() const;
    /// Another sprite of the same collection; "" shows nothing. An unknown name logs an error and changes nothing.
    void setSprite(std::string_view name);
    void setSprite(std::string_view collection, std::string_view name);
    bool hasSprite(std::string_view name) const;

    void describe(Fields& fields) override;
    void validate() override;
    Rect bounds() const override;
    void draw(Painter& painter) override;

private:
    std::string_view collection() const;
    const SpriteImage* image() const;

    std::string path;
    mutable std::string resolvedPath; ///< Scenes and copies set the path behind our back.
    mutable const SpriteImage* resolved = nullptr;
};

} // namespace vantor
