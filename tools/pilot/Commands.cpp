/*
 * Turns lines of text into calls on a Pilot and answers each with one line of JSON. The line is
 * split at its first space into a verb and an argument; the verb picks a handler from a table, and
 * the handler gets both the pilot and the reply to fill. An exception from a handler becomes an
 * error reply, so a failed command does not end the session.
 */
#include "pilot/Commands.h"

#include "core/db/DbManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

#include <nlohmann/json.hpp>

#include <istream>

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

// Holds references and a view into the input line, so it must not outlive the command that it was
// made for.
struct Call {
    Pilot& pilot;
    std::string_view argument;
    Json& reply;

    template <typename T>
    T as() const
    {
        T value{};
        FieldText::read(argument, value);
        return value;
    }
};

Key keyNamed(std::string name)
{
    static const std::map<std::string, Key> keys{{"escape", Key::Escape}, {"space", Key::Space}, {"enter", Key::Enter},
        {"return", Key::Enter}, {"backspace", Key::Backspace}, {"i", Key::I}, {"c", Key::C}};
    // The table's names are lower case, so "Escape" and "ESCAPE" both find Key::Escape.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (const auto found = keys.find(name); found != keys.end())
        return found->second;
    // Tested after the table, so that "i" and "c" keep their own keys while "x" becomes
    // Key::Other.
    if (name.size() == 1)
        return Key::Other;
    throw GameError(fmt::format("There is no key \"{}\"", name));
}

Json describe(const Pilot& pilot, const GameObject& object)
{
    Json entry{
        {"path", object.path()}, {"x", object.position().x}, {"y", object.position().y}, {"components", Json::array()}};
    for (const Component* component : object.components())
        entry["components"].push_back(component->className());
    if (const auto* sprite = object.get<Sprite>())
        entry["sprite"] = sprite->spriteName();
    if (const auto* label = object.get<Label>())
        entry["text"] = label->text;
    if (const auto* skeleton = object.get<SkeletonAnimation>())
        entry["animation"] = skeleton->animationName();
    // Present only on a UiItem, and true only if the pilot could click it right now, on screen and
    // not covered.
    if (object.get<UiItem>())
        entry["clickable"] = pilot.reach(object).has_value();
    return entry;
}

void listTree(const Call& call)
{
    // This reference points into the reply, whose ordered keys lie in one vector: adding another
    // key while it is in use could move the array away.
    Json& objects = call.reply["objects"] = Json::array();
    for (GameObject* top :
        call.argument.empty() ? Scenes::topObjects() : std::vector{&call.pilot.object(call.argument)}) {
        top->walk([&](GameObject& object) {
            if (object.isActiveInScene())
                objects.push_back(describe(call.pilot, object));
            return object.isActiveInScene();
        });
    }
}

void listTable(const Call& call)
{
    Json& records = call.reply["records"] = Json::array();
    for (const DbObject& record : db().fetch(call.argument)) {
        Json& fields = records.emplace_back(Json::object());
        for (const std::string& field : db().getTableFields(call.argument))
            fields[field] = record.getDataValue(field);
    }
}

void listNames(const Call& call)
{
    call.reply["sprites"] = SpriteLibrary::get().names();
    call.reply["sounds"] = Audio::get().eventNames();
    call.reply["components"] = Runtime::current().options().components.names();
}

// Takes the lines out of the pilot, so that each call lists only what was logged since the one
// before.
void listLog(const Call& call)
{
    Json& lines = call.reply["lines"] = Json::array();
    for (const LogLine& line : call.pilot.takeLog())
        lines.push_back({{"level", nameOf(line.level)}, {"text", line.text}});
}

/// Raw input is followed by a frame, so that the next command sees what it did.
template <void (*post)(const Call&)>
void thenStep(const Call& call)
{
    post(call);
    call.pilot.step();
}

void move(const Call& call)
{
    call.pilot.move(call.as<Vec2>());
}

void press(const Call& call)
{
    call.pilot.press();
}

void release(const Call& call)
{
    call.pilot.release();
}

void wheel(const Call& call)
{
    call.pilot.wheel(call.as<float>());
}

// The verbs click, key and type need no thenStep, as the pilot runs frames within them. The
// handler of quit is empty because runCommands ends the loop, after the answer has been written.
const std::map<std::string_view, void (*)(const Call&)> commands{
    {"step", [](const Call& call) { call.pilot.step(call.argument.empty() ? 1 : call.as<int>()); }},
    {"click", [](const Call& call) { call.pilot.click(call.argument); }},
    {"move", thenStep<move>},
    {"press", thenStep<press>},
    {"release", thenStep<release>},
    {"wheel", thenStep<wheel>},
    {"key", [](const Call& call) { call.pilot.key(keyNamed(call.as<std::string>())); }},
    {"type", [](const Call& call) { call.pilot.type(call.argument); }},
    {"new-game", [](const Call& call) { call.pilot.newGame(difficultyNamed(call.argument)); }},
    {"continue", [](const Call& call) { call.pilot.continueGame(); }},
    {"tree", listTree},
    {"table", listTable},
    {"names", listNames},
    {"log", listLog},
    {"shot", [](const Call& call) { call.pilot.shot(call.argument); }},
    {"quit", [](const Call&) {}},
};

Json answer(Pilot& pilot, std::string_view verb, std::string_view argument)
{
    // The scene is named here, though not yet known, to hold its place after "ok" in the ordered
    // output.
    Json reply{{"ok", true}, {"scene", ""}};
    try {
        const auto command = commands.find(verb);
        if (command == commands.end())
            throw GameError(fmt::format("There is no command \"{}\"", verb));
        command->second({pilot, argument, reply});
    } catch (const std::exception& error) {
        // Replaces the whole reply, so that nothing a handler filled in before it threw stands
        // beside the error.
        reply = {{"ok", false}, {"scene", ""}, {"error", error.what()}};
    }
    // Read after the command, so it names the scene that the command led to, for failures too.
    reply["scene"] = Scenes::currentName();
    return reply;
}

} // namespace

int difficultyNamed(std::string_view name)
{
    static const std::map<std::string_view, int> levels{
        {"", 2}, {"easy", 1}, {"normal", 2}, {"hard", 3}, {"hardcore", 4}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    if (const auto found = levels.find(name); found != levels.end())
        return found->second;
    throw GameError(fmt::format("There is no difficulty \"{}\"", name));
}

void runCommands(Pilot& pilot, std::istream& input, std::ostream& output)
{
    for (std::string text; std::getline(input, text);) {
        const auto trimmed = FieldText::split(text, "\n");
        if (trimmed.empty())
            continue;
        const std::string_view line = trimmed.front();
        const std::string_view verb = line.substr(0, line.find(' '));
        // "click a b" gives the verb "click" and the argument "a b". Without a space the verb is
        // the whole line, and one past its end would make substr throw, so the start is capped at
        // the line's length.
        const Json reply = answer(pilot, verb, line.substr(std::min(line.size(), verb.size() + 1)));
        // Bytes that are not UTF-8 are replaced, where dump would otherwise throw outside the
        // handler's try. The flush lets a caller that waits on a pipe read the answer at once.
        output << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (verb == "quit")
            return;
    }
}

} // namespace vantor
