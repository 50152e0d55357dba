/*
 * Draws one picture out of a baked collection, named by a path such as "ui/plate". The part before
 * the slash picks the collection and the part after it the sprite; image() looks the pair up, and
 * bounds, drawing and validation all go through it.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteLibrary.h"

namespace vantor {

const std::string& Sprite::spriteName() const
{
    static const std::string none;
    return image() ? image()->name : none;
}

void Sprite::setSprite(std::string_view name)
{
    setSprite(collection(), name);
}

void Sprite::setSprite(std::string_view collection, std::string_view name)
{
    // An empty name leaves a path such as "ui/", which still holds the collection for a later
    // call.
    if (name.empty() || SpriteLibrary::get().find(collection, name))
        path = fmt::format("{}/{}", collection, name);
    else
        logError("{}: there is no sprite \"{}/{}\"", object().path(), collection, name);
}

bool Sprite::hasSprite(std::string_view name) const
{
    return SpriteLibrary::get().find(collection(), name) != nullptr;
}

void Sprite::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("image", path);
    fields("size", size);
    fields("isAdditive", isAdditive);
}

void Sprite::validate()
{
    if (!path.empty() && !path.ends_with('/') && !image())
        throw GameError(fmt::format("there is no sprite \"{}\"", path));
}

Rect Sprite::bounds() const
{
    if (!image())
        return {};
    const Rect drawn = image()->bounds;
    if (size == Vec2{})
        return drawn;
    // A picture 80 wide with its left edge at -20, stretched to 160, starts at -40: the pivot
    // stays a quarter of the way in.
    const Vec2 corner{drawn.min.x / drawn.size().x * size.x, drawn.min.y / drawn.size().y * size.y};
    return {corner, corner + size};
}

void Sprite::draw(Painter& painter)
{
    if (image())
        painter.drawPanel(*image(), bounds(), color, isAdditive ? Blend::Additive : Blend::Normal);
}

std::string_view Sprite::collection() const
{
    return std::string_view(path).substr(0, path.find('/'));
}

const SpriteImage* Sprite::image() const
{
    // A failed lookup is kept too, as null, until the path changes.
    if (resolvedPath != path) {
        resolvedPath = path;
        resolved = SpriteLibrary::get().find(collection(), std::string_view(path).substr(path.find('/') + 1));
    }
    return resolved;
}

} // namespace vantor
