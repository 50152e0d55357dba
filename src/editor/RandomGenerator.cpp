/*
 * Clears the stage, asks the generator for a room and builds a scene object for each thing in it.
 * onStart and update both go through preview, which does the clearing and holds the error text,
 * while furnish does the building and may throw. The room mode is read from the maker at each
 * preview.
 */
#include "editor/RandomGenerator.h"

#include "core/Numbers.h"
#include "editor/RandomRulesMaker.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/generation/RandomRoomGenerator.h"

namespace vantor {
namespace {

constexpr int previewFloor = 90;
constexpr Color mainTint{0, 1, 0, 1};

} // namespace

void RandomGenerator::describe(Fields& fields)
{
    fields("maker", maker);
    fields("bg", bg);
    fields("objects", objects);
    fields("independentContainer", independentContainer);
    fields("failure", failure);
    fields("toShowMain", toShowMain);
}

void RandomGenerator::onStart()
{
    independentContainer->setActive(false);
    preview();
}

void RandomGenerator::update()
{
    if (Input::get().takePress(Key::Space))
        preview();
}

void RandomGenerator::preview()
{
    for (GameObject* earlier : objects->children())
        earlier->destroy();
    bg->setSprite("");
    failure->text.clear();
    try {
        // A GameError becomes text on the label; the steps above have already cleared away the
        // earlier room.
        furnish();
    } catch (const GameError& error) {
        failure->text = error.what();
    }
}

void RandomGenerator::furnish()
{
    // Starts empty for each preview, so no names carry over through it.
    std::vector<std::string> uniques;
    const GeneratedRoom room
        = RandomRoomGenerator::getI().generateRoom(maker->currentRoomMode, {}, uniques, previewFloor);
    if (bg->hasSprite(room.bg))
        bg->setSprite(room.bg);
    for (const auto& thing : room.objects) {
        GameObject& shown = Scenes::instantiate("random_editor/simple_room_object", objects, thing.name);
        shown.localPosition = {Converter::ParseFloat(thing.x), Converter::ParseFloat(thing.y), 0};
        auto& sprite = shown.require<Sprite>();
        // The bird is a skeleton, with no picture of the whole.
        if (sprite.hasSprite(thing.name))
            sprite.setSprite(thing.name);
        // Compares addresses, so only the first entry is tinted, even when a later one has the
        // same name; this needs the loop to take its entries by reference.
        if (toShowMain && &thing == &room.objects.front())
            sprite.color = mainTint;
    }
}

} // namespace vantor
