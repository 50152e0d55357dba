#include "engine/scene/SceneReader.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldText.h"

#include <pugixml.hpp>

#include <set>

namespace vantor {
namespace {

constexpr int deepestTemplate = 16;

/// An error that already says where it is.
struct PlacedError : GameError {
    using GameError::GameError;
};

template <typename Action>
void placeErrors(const std::string& place, Action&& action)
{
    try {
        action();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw PlacedError(fmt::format("{}: {}", place, error.what()));
    }
}

void choose(const Fields::Choice& choice, std::string_view text)
{
    const auto found = std::ranges::find(choice.names, text);
    if (found == choice.names.end())
        throw GameError(fmt::format("\"{}\" is none of {}", text, fmt::join(choice.names, ", ")));
    choice.set(static_cast<int>(found - choice.names.begin()));
}

} // namespace

SceneReader::Source::Source(std::string fileName, std::string_view text)
    : fileName(std::move(fileName))
    , wholeText(text)
{
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
}

std::string SceneReader::Source::placeOf(std::ptrdiff_t offset) const
{
    return fmt::format("{}:{}", fileName, 1 + (std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()));
}

std::unique_ptr<GameObject> SceneReader::read(std::string_view text, const std::string& fileName)
{
    SceneReader reader;
    auto top = std::make_unique<GameObject>("");
    reader.readFile(*top, {fileName, text});
    reader.finish(*top);
    return top;
}

std::unique_ptr<GameObject> SceneReader::readTemplate(std::string_view path)
{
    SceneReader reader;
    auto top = std::make_unique<GameObject>(Path(path).filename());
    reader.readTemplate(*top, path);
    reader.finish(*top);
    return top;
}

void SceneReader::readFile(GameObject& object, const Source& source)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(source.text().data(), source.text().size());
    if (!result)
        throw PlacedError(fmt::format("{}: {}", source.placeOf(result.offset), result.description()));
    readObject(object, document.document_element(), source);
}

void SceneReader::readTemplate(GameObject& object, std::string_view path)
{
    const auto text = Resources::text(path);
    if (!text)
        throw GameError(fmt::format("there is no template \"{}\"", path));
    if (++templateDepth > deepestTemplate)
        throw GameError(fmt::format("the template \"{}\" holds itself", path));
    readFile(object, {fmt::format("resources/{}.xml", path), *text});
    --templateDepth;
}

void SceneReader::readObject(GameObject& object, pugi::xml_node node, const Source& source)
{
    placeErrors(source.placeOf(node.offset_debug()), [&] {
        if (const auto path = node.attribute("template"))
            readTemplate(object, path.value());
        for (const auto attribute : node.attributes())
            readAttribute(object, attribute.name(), attribute.value());
    });

    // A name adjusts the child that a template brought; used again here, it makes another.
    std::set<std::string_view> namedHere;
    for (const auto element : node.children()) {
        if (element.type() != pugi::node_element)
            continue;
        if (std::string_view(element.name()) != "object") {
            readComponent(object, element, source);
            continue;
        }
        const std::string_view name = element.attribute("name").value();
        GameObject* inherited = namedHere.insert(name).second ? object.find(name) : nullptr;
        readObject(inherited ? *inherited : object.createChild(std::string(name)), element, source);
    }
}

void SceneReader::readAttribute(GameObject& object, std::string_view name, std::string_view text)
{
    if (name == "name")
        object.setName(std::string(text));
    else if (name == "at")
        FieldText::read(text, object.localPosition);
    else if (name == "scale")
        FieldText::read(text, object.localScale);
    else if (name == "rotation")
        FieldText::read(text, object.rotation);
    else if (name == "opacity")
        FieldText::read(text, object.opacity);
    else if (name == "active")
        FieldText::read(text, object.activeSelf);
    else if (name == "tag")
        object.tag = text;
    else if (name != "template")
        throw GameError(fmt::format("an object has no \"{}\"", name));
}

void SceneReader::readComponent(GameObject& object, pugi::xml_node node, const Source& source)
{
    const std::string place = source.placeOf(node.offset_debug());
    const ComponentFactory factory = Runtime::current().options().components.find(node.name());
    if (!factory)
        throw PlacedError(fmt::format("{}: there is no component {}", place, node.name()));

    const auto inherited = std::ranges::find(object.components(), factory, &Component::factory);
    Component& component = inherited != object.components().end() ? **inherited : object.attach(factory);
    Fields fields;
    fields("enabled", component.enabled);
    component.describe(fields);
    placeErrors(place, [&] {
        for (const auto attribute : node.attributes())
            readField(component, fields, attribute.name(), attribute.value(), place);
        if (node.text())
            readField(component, fields, "text", node.text().get(), place);
    });
    componentPlaces.emplace_back(&component, place);
}

void SceneReader::readField(
    Component& component, const Fields& fields, std::string_view name, std::string_view text, const std::string& place)
{
    const auto field = std::ranges::find(fields.list, name, &Fields::Field::name);
    if (field == fields.list.end())
        throw GameError(fmt::format("{} has no field \"{}\"", component.className(), name));

    std::visit(
        [&]<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, Fields::Choice>) {
                choose(value, text);
            } else if constexpr (std::is_same_v<T, Fields::References>) {
                std::erase_if(
                    links, [&](const Link& link) { return link.component == &component && link.field == name; });
                links.push_back({&component, std::string(name), value, std::string(text), place});
            } else {
                FieldText::read(text, *value);
            }
        },
        field->value);
}

void SceneReader::finish(GameObject& top)
{
    for (const Link& link : links) {
        placeErrors(link.place, [&] {
            std::vector<Object*> targets;
            for (const std::string_view path : FieldText::split(link.paths, ","))
                targets.push_back(follow(link, path, top));
            if (!link.references.isList && targets.size() != 1)
                throw GameError(fmt::format("\"{}\" takes one path", link.field));
            link.references.set(targets);
        });
    }
    // Latest first: where a template's component was adjusted, the adjustment is the likelier culprit.
    for (auto entry = componentPlaces.rbegin(); entry != componentPlaces.rend(); ++entry)
        placeErrors(entry->second, [&] { entry->first->validate(); });
}

Object* SceneReader::follow(const Link& link, std::string_view path, GameObject& top)
{
    if (path == "-")
        return nullptr;
    GameObject& object = path.starts_with('/') ? top.child(path.substr(1)) : link.component->object().child(path);
    if (link.references.accepts(object))
        return &object;
    for (Component* component : object.components()) {
        if (link.references.accepts(*component))
            return component;
    }
    throw GameError(fmt::format("\"{}\" has nothing that \"{}\" can hold", path, link.field));
}

} // namespace vantor
