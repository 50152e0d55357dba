/*
 * Builds a tree of objects from XML as a stack of small steps, so that the work can be spread over
 * many calls. The start methods queue one step; `advance` pops and runs steps, some of which push
 * more for templates, objects and components. When the stack first runs dry, a last batch follows
 * the references between objects and then validates the components. Only after that does `take`
 * give up the tree. The steps refer to the reader, its objects and its documents, so these must
 * stay in place until then.
 */
#include "engine/scene/SceneReader.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldText.h"

#include <pugixml.hpp>

#include <limits>
#include <set>

namespace vantor {
namespace {

// A template that holds itself would push steps without end, so queueTemplate stops by depth. A
// scene's file has depth 0 and a template one more than the file that names it: 16 nested levels
// are read, the 17th throws.
constexpr int deepestTemplate = 16;

/// An error that already says where it is.
struct PlacedError : GameError {
    using GameError::GameError;
};

// The innermost place wins: a parse error in a template's file keeps its own line, although it
// passes through the placing of the object that names the template.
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
    // The setter gets the position in the list: with the names "left" and "right", the text
    // "right" sets 1.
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

struct SceneReader::Document {
    Document(std::string fileName, std::string wholeText, int depth)
        : text(std::move(wholeText))
        , source(std::move(fileName), text)
        , depth(depth)
    {
    }

    // Must be declared before `source`, which is built from it, as members are initialised in
    // order of declaration.
    std::string text;
    Source source;
    pugi::xml_document xml;
    int depth; ///< How many templates hold it.
};

SceneReader::SceneReader(std::unique_ptr<GameObject> top)
    : top(std::move(top))
{
}

SceneReader::~SceneReader() = default;

std::unique_ptr<GameObject> SceneReader::read(std::string_view text, const std::string& fileName)
{
    const auto reader = startScene(std::string(text), fileName);
    int unlimited = std::numeric_limits<int>::max();
    reader->advance(unlimited);
    return reader->take();
}

std::unique_ptr<GameObject> SceneReader::readTemplate(std::string_view path)
{
    const auto reader = startTemplate(path);
    int unlimited = std::numeric_limits<int>::max();
    reader->advance(unlimited);
    return reader->take();
}

std::unique_ptr<SceneReader> SceneReader::startScene(std::string text, std::string fileName)
{
    std::unique_ptr<SceneReader> reader(new SceneReader(std::make_unique<GameObject>("")));
    GameObject& top = *reader->top;
    // Parsing waits for the first step, so broken text throws from `advance`, not here. The
    // captured reference holds because the reader keeps its heap address when the unique_ptr
    // moves.
    reader->steps.emplace_back([&reader = *reader, &top, text = std::move(text), fileName = std::move(fileName)] {
        reader.queueFile(top, text, fileName, 0);
    });
    return reader;
}

std::unique_ptr<SceneReader> SceneReader::startTemplate(std::string_view path)
{
    std::unique_ptr<SceneReader> reader(new SceneReader(std::make_unique<GameObject>(Path(path).filename())));
    GameObject& top = *reader->top;
    reader->steps.emplace_back(
        [&reader = *reader, &top, path = std::string(path)] { reader.queueTemplate(top, path, 0); });
    return reader;
}

bool SceneReader::advance(int& budget)
{
    for (; budget > 0; --budget) {
        if (steps.empty() && !isFinishing)
            queueFinish();
        if (steps.empty())
            return true;
        // Moved out and popped before it runs, since a step may push others, which can reallocate
        // `steps` under it.
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        try {
            step();
        } catch (...) {
            steps.clear();
            throw;
        }
    }
    // With the budget spent, an empty stack is not enough: until queueFinish has run, the
    // references are still unset and the answer is false.
    return steps.empty() && isFinishing;
}

std::unique_ptr<GameObject> SceneReader::take()
{
    if (!steps.empty() || !isFinishing)
        throw GameError("The scene is still being read");
    documents.clear();
    return std::move(top);
}

void SceneReader::queueFile(GameObject& object, std::string text, std::string fileName, int depth)
{
    // Kept until `take`: the steps hold a reference to this Document and nodes of its XML, so it
    // must not move as others are added.
    Document& document = documents.emplace_back(std::move(fileName), std::move(text), depth);
    const auto result = document.xml.load_buffer(document.text.data(), document.text.size());
    if (!result)
        throw PlacedError(fmt::format("{}: {}", document.source.placeOf(result.offset), result.description()));
    queueObject(object, document.xml.document_element(), document);
}

void SceneReader::queueTemplate(GameObject& object, std::string_view path, int depth)
{
    auto text = Resources::text(path);
    if (!text)
        throw GameError(fmt::format("there is no template \"{}\"", path));
    if (depth + 1 > deepestTemplate)
        throw GameError(fmt::format("the template \"{}\" holds itself", path));
    queueFile(object, std::move(*text), fmt::format("resources/{}.xml", path), depth + 1);
}

// The steps go on a stack, so they are pushed last first: the template, then the object's own attributes, then what
// it holds in order.
void SceneReader::queueObject(GameObject& object, pugi::xml_node node, const Document& document)
{
    // A name adjusts the child that a template brought; used again here, it makes another.
    auto namedHere = std::make_shared<std::set<std::string_view>>();
    std::vector<pugi::xml_node> elements;
    for (const auto element : node.children()) {
        if (element.type() == pugi::node_element)
            elements.push_back(element);
    }
    // For an object with a template, a tag, a Sprite and a child, the child is pushed first and
    // the template last. They run as template, tag, Sprite, child, and all that the template
    // pushes runs before the tag, so the object's own values win.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (std::string_view(element->name()) != "object") {
            steps.emplace_back(
                [this, &object, node = *element, &document] { readComponent(object, node, document.source); });
            continue;
        }
        // The lookup waits until the step runs, when the template's children exist. If a template
        // brought "lid", the first "lid" here adjusts it and a second creates another child.
        steps.emplace_back([this, &object, node = *element, &document, namedHere] {
            const std::string_view name = node.attribute("name").value();
            GameObject* inherited = namedHere->insert(name).second ? object.find(name) : nullptr;
            queueObject(inherited ? *inherited : object.createChild(std::string(name)), node, document);
        });
    }

    const std::string place = document.source.placeOf(node.offset_debug());
    steps.emplace_back([this, &object, node, place] {
        placeErrors(place, [&] {
            for (const auto attribute : node.attributes())
                readAttribute(object, attribute.name(), attribute.value());
        });
    });
    if (const auto path = node.attribute("template")) {
        steps.emplace_back([this, &object, path = std::string(path.value()), place, depth = document.depth] {
            placeErrors(place, [&] { queueTemplate(object, path, depth); });
        });
    }
}

void SceneReader::queueFinish()
{
    // From here on `links` must not change, as the steps below refer to its entries. With links A
    // and B and components 1 and 2, the order of running is A, B, 2, 1, so the references are set
    // before any `validate`.
    isFinishing = true;
    // Latest first: where a template's component was adjusted, the adjustment is the likelier culprit.
    for (const auto& [component, place] : componentPlaces)
        steps.emplace_back([component, place] { placeErrors(place, [component] { component->validate(); }); });
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        steps.emplace_back([this, &link = *link] { follow(link); });
}

void SceneReader::readAttribute(GameObject& object, std::string_view name, std::string_view text)
{
    // `template` has no effect here, since queueObject deals with it; `instantiates` is accepted
    // on the top object only.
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
    else if (name == "instantiates" && &object == top.get())
        return; // For whoever loads the scene.
    else if (name != "template")
        throw GameError(fmt::format("an object has no \"{}\"", name));
}

void SceneReader::readComponent(GameObject& object, pugi::xml_node node, const Source& source)
{
    const std::string place = source.placeOf(node.offset_debug());
    const ComponentFactory factory = Runtime::current().options().components.find(node.name());
    if (!factory)
        throw PlacedError(fmt::format("{}: there is no component {}", place, node.name()));

    // Matched by factory, so an element adjusts the component of that class already on the object,
    // whether from a template or an earlier element, and attaches one only when there is none.
    const auto inherited = std::ranges::find(object.components(), factory, &Component::factory);
    Component& component = inherited != object.components().end() ? **inherited : object.attach(factory);
    // Reading a plain field writes straight into the component, so one that the element leaves out
    // keeps its default or the template's value.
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
                // A reference given again replaces the template's, whose path is then never looked
                // up. It is followed only at the end, since it may lead to an object not read yet.
                std::erase_if(
                    links, [&](const Link& link) { return link.component == &component && link.field == name; });
                links.push_back({&component, std::string(name), value, std::string(text), place});
            } else {
                FieldText::read(text, *value);
            }
        },
        field->value);
}

void SceneReader::follow(const Link& link)
{
    placeErrors(link.place, [&] {
        std::vector<Object*> targets;
        for (const std::string_view path : FieldText::split(link.paths, ","))
            targets.push_back(follow(link, path, *top));
        // A "-" counts as one path with a null target, so it can clear a single reference that a
        // template set.
        if (!link.references.isList && targets.size() != 1)
            throw GameError(fmt::format("\"{}\" takes one path", link.field));
        link.references.set(targets);
    });
}

Object* SceneReader::follow(const Link& link, std::string_view path, GameObject& top)
{
    if (path == "-")
        return nullptr;
    // "/lift/door" starts at the top of the whole reading, even when written in a template; "door"
    // starts at the component's own object.
    GameObject& object = path.starts_with('/') ? top.child(path.substr(1)) : link.component->object().child(path);
    // The object itself is tried before its components, and of those the first that fits is taken.
    if (link.references.accepts(object))
        return &object;
    for (Component* component : object.components()) {
        if (link.references.accepts(*component))
            return component;
    }
    throw GameError(fmt::format("\"{}\" has nothing that \"{}\" can hold", path, link.field));
}

} // namespace vantor
