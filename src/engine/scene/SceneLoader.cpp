/*
 * Swaps the running scene for another at the end of a frame, and keeps the objects read from
 * templates for reuse. A request leaves one pending load; finishFrame first spends its steps on
 * the scene being read ahead, then carries the load out once it is due. The reading ahead hands
 * finished templates to Templates and its finished scene to readScene. Whatever was not read ahead
 * is read on demand, so a load also works with nothing prepared.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Copier.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTree.h"

#include <pugixml.hpp>

#include <limits>

namespace vantor {

namespace {

/// What the root of the scene names in `instantiates`, each folder's templates in order.
std::vector<std::string> templatesInstantiatedBy(const std::string& text)
{
    pugi::xml_document document;
    // Text that will not parse names no templates here; the SceneReader gets the same text and
    // raises the error.
    if (!document.load_buffer(text.data(), text.size()))
        return {};
    std::vector<std::string> paths;
    for (const std::string_view entry :
        FieldText::split(document.document_element().attribute("instantiates").value(), ",")) {
        if (!entry.ends_with('/')) {
            paths.emplace_back(entry);
            continue;
        }
        for (const std::string& name : Resources::list(entry))
            paths.push_back(fmt::format("{}{}", entry, name));
    }
    return paths;
}

} // namespace

struct SceneLoader::ReadAhead {
    std::string name;
    std::string text;
    std::unique_ptr<SceneReader> reader; ///< The scene's, then each template's in turn.
    std::unique_ptr<GameObject> scene;
    std::vector<std::string> templates; ///< Those still to read, the next one last.
    std::set<std::string, std::less<>> named;

    // The scene is complete before the first template is begun, and between two templates `reader`
    // is null while `templates` is not empty, so all three are needed to tell.
    bool isDone() const { return scene && !reader && templates.empty(); }
};

SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

SceneLoader& SceneLoader::get()
{
    return service<SceneLoader>();
}

void SceneLoader::request(std::string_view name, bool isInBackground)
{
    // The first request wins: until its load is taken up, later ones are dropped.
    if (pending)
        return;
    if (isInBackground && ahead && ahead->name == name && ahead->isDone()) {
        // Read already, so it can follow at the end of this very frame.
        pending = Load{std::string(name),
            std::async(std::launch::deferred, [text = ahead->text] { return std::optional<std::string>(text); }),
            Time::frame(), true};
        return;
    }
    const auto read
        = [file = Resources::locate("scenes", name, ".xml")] { return file ? readFile(*file) : std::nullopt; };
    // A load at once is due this frame, and its deferred read runs inside replaceScene. One in the
    // background reads on another thread and is due a frame later: requested in frame 10, it can
    // run from frame 11.
    pending = Load{std::string(name), std::async(isInBackground ? std::launch::async : std::launch::deferred, read),
        Time::frame() + (isInBackground ? 1 : 0), isInBackground};
    // A scene read ahead for later, such as the house behind its loader, is not dropped for this one.
    if (isInBackground && !ahead)
        prepare(name);
}

void SceneLoader::prepare(std::string_view name)
{
    if (Templates::get().keepsEverything || (ahead && ahead->name == name))
        return;
    ahead.reset();
    const auto file = Resources::locate("scenes", name, ".xml");
    auto text = file ? readFile(*file) : std::nullopt;
    // The load itself says what is wrong.
    if (!text)
        return;

    ahead = std::make_unique<ReadAhead>();
    ahead->name = name;
    ahead->text = std::move(*text);
    ahead->reader = SceneReader::startScene(ahead->text, fmt::format("scenes/{}.xml", name));
    ahead->templates = templatesInstantiatedBy(ahead->text);
    ahead->named = {ahead->templates.begin(), ahead->templates.end()};
    std::ranges::reverse(ahead->templates);
}

void SceneLoader::readAhead(int steps)
{
    if (!ahead)
        return;
    try {
        while (steps > 0 && !ahead->isDone()) {
            if (!ahead->scene) {
                // `advance` takes what it uses off `steps`, so the scene and several short
                // templates can share one frame's allowance.
                if (ahead->reader->advance(steps))
                    ahead->scene = std::exchange(ahead->reader, nullptr)->take();
                continue;
            }
            if (!ahead->reader) {
                if (Templates::get().has(ahead->templates.back())) {
                    ahead->templates.pop_back();
                    continue;
                }
                ahead->reader = SceneReader::startTemplate(ahead->templates.back());
            }
            if (ahead->reader->advance(steps)) {
                Templates::get().adopt(ahead->templates.back(), std::exchange(ahead->reader, nullptr)->take());
                ahead->templates.pop_back();
            }
        }
    } catch (const GameError&) {
        // Read again when it is needed, which reports the mistake where it matters.
        if (ahead->scene) {
            // The scene itself was read, so only the failed template is given up; those after it
            // wait for the next call.
            ahead->reader.reset();
            ahead->templates.pop_back();
        } else {
            // Without `ahead`, isDue no longer holds the load back, and readScene reads the text
            // afresh and lets the error out.
            ahead.reset();
        }
    }
}

bool SceneLoader::isDue(const Load& load) const
{
    if (load.dueFrame > Time::frame())
        return false;
    // Waits only while this very scene is still being read ahead; a reading dropped after an
    // error, or one of another scene, holds nothing back.
    return !load.isInBackground || !ahead || ahead->name != load.name || ahead->isDone();
}

// `pending` is emptied before replaceScene runs, so a scene may request another as it starts, and
// a failed load is not tried again. At most two loads run in a frame; a third waits for the next.
void SceneLoader::finishFrame()
{
    readAhead(stepsPerFrame);
    // A loader scene asks for its target as it starts, which may then follow at once.
    for (int loads = 0; loads < 2 && pending && isDue(*pending); ++loads)
        guarded([this] { replaceScene(*std::exchange(pending, std::nullopt)); });
}

void SceneLoader::forgetTemplates()
{
    Templates::get().forget(ahead ? ahead->named : std::set<std::string, std::less<>>{});
}

std::unique_ptr<GameObject> SceneLoader::readScene(const std::string& name, const std::string& text)
{
    if (!ahead || ahead->name != name || ahead->text != text)
        return Templates::get().scene(name, text);
    // Finishes the scene, and its templates too unless one fails, which ends the call early.
    // Templates still unread are then dropped with `ahead`, and prototype reads them when asked.
    readAhead(std::numeric_limits<int>::max());
    if (!ahead || !ahead->scene)
        return Templates::get().scene(name, text);
    return std::move(std::exchange(ahead, nullptr)->scene);
}

void SceneLoader::replaceScene(Load load)
{
    const auto text = load.text.get();
    if (!text)
        throw GameError(fmt::format("There is no scene \"{}\"", load.name));
    // Read in full before anything is cleared: a missing or broken scene has thrown by now, with
    // the current one untouched.
    const auto scene = readScene(load.name, *text);

    SceneTree& tree = SceneTree::get();
    tree.clearScene();
    Audio::get().stopAll();
    View::get().isGrayscale = false;
    View::get().isNoisy = false;
    View::get().isStill = false;

    current = load.name;
    tree.enter(*scene);
    // Before the first picture, so that the player never sees a scene that is not set up.
    tree.runStarts();
    tree.destroyDoomed();
}

Templates& Templates::get()
{
    return service<Templates>();
}

void Templates::forget(const std::set<std::string, std::less<>>& kept)
{
    for (auto entry = read.begin(); entry != read.end();) {
        if (kept.contains(entry->first)) {
            ++entry;
            continue;
        }
        SceneTree::get().discard(std::move(entry->second));
        entry = read.erase(entry);
    }
    for (auto& [name, scene] : std::exchange(scenes, {}))
        SceneTree::get().discard(std::move(scene.top));
}

const GameObject& Templates::prototype(std::string_view path)
{
    auto found = read.find(path);
    // A failed read throws before anything is stored, so the next call tries again.
    if (found == read.end())
        found = read.emplace(path, SceneReader::readTemplate(path)).first;
    return *found->second;
}

std::unique_ptr<GameObject> Templates::scene(std::string_view name, const std::string& text)
{
    const std::string file = fmt::format("scenes/{}.xml", name);
    if (!keepsEverything)
        return SceneReader::read(text, file);
    ReadScene& kept = scenes[std::string(name)];
    // Read again only when the text differs; a null `top` means a new entry, or one whose first
    // read threw.
    if (!kept.top || kept.text != text)
        kept = {text, SceneReader::read(text, file)};
    return Copier::copy(*kept.top);
}

} // namespace vantor
