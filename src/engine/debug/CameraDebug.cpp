#include "engine/debug/CameraDebug.h"

#include "engine/graphics/Painter.h"

namespace vantor {

void CameraDebug::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("resolutionWidth", resolutionWidth);
    fields("resolutionHeight", resolutionHeight);
    fields("depth", depth);
}

Rect CameraDebug::bounds() const
{
    // Both ends count, so that the far one is drawn while the near one is out of sight.
    const Rect nearEnd{{}, {resolutionWidth, resolutionHeight}};
    return nearEnd.enclosing({nearEnd.min + depth.xy(), nearEnd.max + depth.xy()});
}

void CameraDebug::draw(Painter& painter)
{
    const std::array<Vec2, 4> corners{
        {{0, 0}, {0, resolutionHeight}, {resolutionWidth, resolutionHeight}, {resolutionWidth, 0}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        painter.drawLine(from, to, color);
        painter.drawLine(from + depth.xy(), to + depth.xy(), color);
        painter.drawLine(from, from + depth.xy(), color);
    }
}

} // namespace vantor
