#pragma once

#include "engine/scene/Component.h"
#include "platform/Files.h"

#include <deque>

namespace pugi {
class xml_node;
}

namespace vantor {

/// Builds objects from a scene or template file. They are in no scene yet, so none of their hooks has run.
/// A mistake throws a GameError that names the file and line.
///
/// A reader can also go a few steps at a time, so that a big scene is read over several frames: a step is an element,
/// a template's file, a reference or a check.
class SceneReader {
public:
    /// A scene comes back as one holder, whose children are its top objects.
    static std::unique_ptr<GameObject> read(std::string_view text, const std::string& fileName);
    static std::unique_ptr<GameObject> readTemplate(std::string_view path);

    static std::unique_ptr<SceneReader> startScene(std::string text, std::string fileName);
    static std::unique_ptr<SceneReader> startTemplate(std::string_view path);
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    /// Takes steps while the budget lasts, counting them off it, and says whether the reading is over. A mistake
    /// throws, and ends the reading.
    bool advance(int& budget);
    /// The objects, once the reading is over.
    std::unique_ptr<GameObject> take();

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

    /// A file being read, kept until the reading is over, since its elements are read a few at a time.
    struct Document;

    /// Paths are followed last, when everything that they can name exists.
    struct Link {
        Component* component;
        std::string field;
        Fields::References references;
        std::string paths;
        std::string place;
    };

    explicit SceneReader(std::unique_ptr<GameObject> top);
    ~SceneReader();
    friend struct std::default_delete<SceneReader>;

    void queueFile(GameObject& object, std::string text, std::string fileName, int depth);
    void queueTemplate(GameObject& object, std::string_view path, int depth);
    void queueObject(GameObject& object, pugi::xml_node node, const Document& document);
    void queueFinish();
    void readAttribute(GameObject& object, std::string_view name, std::string_view text);
    void readComponent(GameObject& object, pugi::xml_node node, const Source& source);
    void readField(Component& component, const Fields& fields, std::string_view name, std::string_view text,
        const std::string& place);
    void follow(const Link& link);
    static Object* follow(const Link& link, std::string_view path, GameObject& top);

    std::unique_ptr<GameObject> top;
    std::deque<Document> documents;
    /// What is left, the next step last.
    std::vector<std::function<void()>> steps;
    bool isFinishing = false;
    std::vector<Link> links;
    std::vector<std::pair<Component*, std::string>> componentPlaces;
};

} // namespace vantor
