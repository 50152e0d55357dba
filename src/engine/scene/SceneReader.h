#pragma once

#include "engine/scene/Component.h"
#include "platform/Files.h"

namespace pugi {
class xml_node;
}

namespace vantor {

/// Builds objects from a scene or template file. They are in no scene yet, so none of their hooks has run.
/// A mistake throws a GameError that names the file and line.
class SceneReader {
public:
    /// A scene comes back as one holder, whose children are its top objects.
    static std::unique_ptr<GameObject> read(std::string_view text, const std::string& fileName);
    static std::unique_ptr<GameObject> readTemplate(std::string_view path);

private:
    class Source {
    public:
        Source(std::string fileName, std::string_view text);
        std::string placeOf(std::ptrdiff_t offset) const;
        std::string_view text() const { return wholeText; }

    private:
        std::string fileName;
        std::string_view wholeText;
        std::vector<std::ptrdiff_t> lineEnds; ///< Where each line's '\n' is, so that a place costs no count.
    };

    /// Paths are followed last, when everything that they can name exists.
    struct Link {
        Component* component;
        std::string field;
        Fields::References references;
        std::string paths;
        std::string place;
    };

    void readFile(GameObject& object, const Source& source);
    void readTemplate(GameObject& object, std::string_view path);
    void readObject(GameObject& object, pugi::xml_node node, const Source& source);
    void readAttribute(GameObject& object, std::string_view name, std::string_view text);
    void readComponent(GameObject& object, pugi::xml_node node, const Source& source);
    void readField(Component& component, const Fields& fields, std::string_view name, std::string_view text,
        const std::string& place);
    void finish(GameObject& top);
    static Object* follow(const Link& link, std::string_view path, GameObject& top);

    std::vector<Link> links;
    std::vector<std::pair<Component*, std::string>> componentPlaces;
    int templateDepth = 0;
};

} // namespace vantor
