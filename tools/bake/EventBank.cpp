/*
 * Turns the events of an XML file into one JSON object, keyed by the event's name. Each element
 * inside a group is compiled as an attempt of its own, so an error in one is reported through the
 * jobs and the rest still get in. The clip lengths must be complete beforehand, because a clip
 * without a length counts as missing.
 */
#include "EventBank.h"

#include "XmlFile.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vantor::bake {

namespace {

using nlohmann::json;

// Commas and white space both separate, and empty items vanish: "a, b,,c" gives a, b and c.
std::vector<std::string> listOf(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

json clipsOf(pugi::xml_node node, const ClipLengths& lengths, const Location& location)
{
    // An event plays the clip of its own name, unless it is there to stop others.
    const char* fallback = node.attribute("stop") ? "" : node.attribute("name").value();
    auto clips = json::array();
    // The fallback counts only if there is no "play" at all. An event named door plays door.ogg;
    // with a "stop" and no "play" it has no clips.
    for (const auto& name : listOf(node.attribute("play").as_string(fallback))) {
        if (!lengths.contains(name))
            throw location.error("there is no clip " + name);
        clips.push_back({{"file", name + ".ogg"}, {"seconds", lengths.at(name)}});
    }
    return clips;
}

json compileEvent(pugi::xml_node node, const ClipLengths& lengths, const Location& location)
{
    const std::string kind = node.name();
    if (kind != "event" && kind != "playlist")
        throw location.error("expected an event or a playlist");
    json event{{"group", node.parent().attribute("name").value()}, {"playlist", kind == "playlist"},
        {"clips", clipsOf(node, lengths, location)}};
    // The name and the clips are dealt with elsewhere, so those two attributes are let through; an
    // unknown one is an error, which catches misspellings.
    for (const auto attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (name == "volume" || name == "fade")
            event[name] = attribute.as_float();
        else if (name == "loop" || name == "everywhere")
            event[name] = attribute.as_bool();
        else if (name == "stop")
            event[name] = listOf(attribute.value());
        else if (name != "name" && name != "play")
            throw location.error("an event has no " + name);
    }
    return event;
}

} // namespace

std::string compileEventBank(const fs::path& file, const ClipLengths& clips, Jobs& jobs)
{
    const XmlFile source(file);
    auto bank = json::object();
    for (const auto& found : source.xml.select_nodes("/events/group/*")) {
        jobs.attempt([&] {
            const Location location = source.locate(found.node());
            const std::string name = found.node().attribute("name").value();
            // The event is compiled before it is inserted, so a faulty one does not occupy its
            // name. Of two with the same name the first stays.
            if (!bank.emplace(name, compileEvent(found.node(), clips, location)).second)
                throw location.error("there is already an event " + name);
        });
    }
    return bank.dump();
}

} // namespace vantor::bake
