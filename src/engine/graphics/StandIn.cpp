#include "engine/graphics/StandIn.h"

#include "engine/graphics/Painter.h"
#include "engine/resources/Resources.h"
#include "platform/Log.h"

namespace vantor {

namespace {

constexpr auto folder = "stand-ins";
constexpr auto extension = ".jpg";

} // namespace

void StandIn::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("picture", name);
    fields("size", size);
}

Rect StandIn::bounds() const
{
    return Rect::around({}, size);
}

void StandIn::draw(Painter& painter)
{
    if (painter.mayStandIn() && painter.lacksPages() && picture())
        painter.standIn(picture(), bounds());
}

void StandIn::onCreated()
{
    // Found here, as the runtime is this thread's.
    reading = std::async(std::launch::async, [file = Resources::locate(folder, name, extension), name = name] {
        if (!file)
            throw std::runtime_error(fmt::format("there is no picture {}/{}{}", folder, name, extension));
        return Picture::load(*file);
    });
}

/// Without it the window waits for the pages, as it would with no stand-in.
const SharedPicture& StandIn::picture()
{
    if (!reading.valid())
        return pixels;
    try {
        pixels = std::make_shared<const Picture>(reading.get());
    } catch (const std::runtime_error& error) {
        logWarning("{}: {}", object().path(), error.what());
    }
    return pixels;
}

} // namespace vantor
