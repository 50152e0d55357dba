#include "engine/graphics/Renderer.h"

#include "engine/Runtime.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/FilmGrain.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "engine/text/LineCache.h"

#include <typeinfo>
#include <unordered_map>

namespace vantor {

namespace {

/// What an object hands down to those under it.
struct Surroundings {
    Affine transform;
    float depth = 0;
    float opacity = 1;
    std::optional<Rect> clip;
};

struct Item {
    Drawable* drawable = nullptr;
    Surroundings surroundings;
};

/// The drawable side of a component, or null. Asked of every component of every frame, so the answer is kept by the
/// component's class, and the cast across the game's libraries, which compares names, is made once for each.
Drawable* drawableOf(Component* component)
{
    static std::unordered_map<const std::type_info*, bool> isDrawableClass;
    const std::type_info* type = &typeid(*component);
    auto known = isDrawableClass.find(type);
    if (known == isDrawableClass.end())
        known = isDrawableClass.emplace(type, dynamic_cast<Drawable*>(component) != nullptr).first;
    return known->second ? static_cast<Drawable*>(component) : nullptr;
}

void collect(const GameObject& object, Surroundings here, std::vector<Item>& items)
{
    here.opacity *= object.opacity;
    if (!object.isActive() || here.opacity <= 0)
        return;
    here.transform = here.transform * object.localTransform();
    here.depth += object.localPosition.z;

    for (Component* component : object.components()) {
        if (Drawable* drawable = drawableOf(component); drawable && drawable->isEnabled())
            items.push_back({drawable, here});
    }
    if (const auto* clip = object.get<Clip>(); clip && clip->isEnabled()) {
        const Rect box = clip->worldBounds();
        here.clip = box.intersection(here.clip.value_or(box));
        if (here.clip->isEmpty())
            return;
    }
    for (const GameObject* child : object.children())
        collect(*child, here, items);
}

void draw(const Item& item, Painter& painter)
{
    painter.beginObject(item.surroundings.transform, item.surroundings.opacity, item.surroundings.clip);
    const Rect bounds = item.drawable->bounds();
    if (bounds.isEmpty() || painter.canSee(bounds))
        item.drawable->draw(painter);
}

} // namespace

bool drawScene(Canvas& canvas, LackingPages lacking)
{
    std::vector<Item> items;
    for (const GameObject* object : Scenes::topObjects())
        collect(*object, {}, items);
    std::ranges::stable_sort(items, std::greater(), [](const Item& item) { return item.surroundings.depth; });

    const View& view = View::get();
    SpriteLibrary& library = SpriteLibrary::get();
    // Pages read ahead are taken first, so that a picture that has them all is drawn only once.
    library.takeLoaded();
    // A picture that lacked some of its pages has set them all loading at once, and is drawn again with them.
    for (;;) {
        canvas.beginFrame({0, 0, 0}, view.isGrayscale);
        Painter painter(canvas, view.toPixels(), lacking == LackingPages::StandIn);
        for (const Item& item : items)
            guarded([&] { draw(item, painter); });
        if (view.isNoisy)
            service<FilmGrain>().draw(canvas);
        canvas.endFrame();
        if (painter.isCoveredByStandIn() || !painter.lacksPages() || !library.finishLoading()) {
            LineCache::get().age();
            return painter.isStoodIn();
        }
    }
}

} // namespace vantor
