/*
 * Serves baked sprites in two stages. The first request for a collection reads its index, which
 * fills in the sprites and the atlas pages they share; the first request for a page's pixels then
 * queues a load that runs on its own thread. A finished load reaches its page only through
 * takeLoaded() or finishLoading(), so one of them has to be called before new pixels can appear.
 * Sprites and loads hold plain pointers to pages, which works because a std::map never moves its
 * elements.
 */
#include "engine/graphics/SpriteLibrary.h"

#include "engine/Runtime.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace vantor {

namespace {

constexpr auto artFolder = "art";
constexpr auto indexExtension = ".json";

nlohmann::json parseIndex(const Path& file)
{
    return nlohmann::json::parse(readFile(file).value_or(""));
}

/// A page whose reading is held is not.
constexpr auto isReady = [](const auto& load) {
    // A held load has no future yet, and waiting on an invalid one is undefined, so validity is
    // tested first; the zero wait only polls.
    return load.picture.valid() && load.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
};

} // namespace

struct SpriteLibrary::IndexesAhead {
    Prefetch<nlohmann::json> indexes;
};

SpriteLibrary::SpriteLibrary()
    : ahead(std::make_unique<IndexesAhead>())
{
}

SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::readAllAhead()
{
    const Path folder = Runtime::current().options().dataFolder / artFolder;
    Prefetch<nlohmann::json>::Work work;
    std::error_code noArt;
    // With the error code a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noArt)) {
        const std::string collection = entry.path().stem();
        if (entry.path().extension() == indexExtension && !collections.contains(collection))
            work.emplace_back(collection, [file = entry.path()] { return parseIndex(file); });
    }
    ahead->indexes.start(std::move(work));
}

SpriteLibrary& SpriteLibrary::get()
{
    return service<SpriteLibrary>();
}

const SpriteImage* SpriteLibrary::find(std::string_view collection, std::string_view name)
{
    const Collection& sprites = collectionNamed(collection);
    const auto found = sprites.find(name);
    // The address stays good as other collections are read, since map nodes do not move; Sprite
    // keeps it between frames.
    return found == sprites.end() ? nullptr : &found->second;
}

void SpriteLibrary::prepare(std::string_view collection)
{
    collectionNamed(collection);
}

void SpriteLibrary::readPagesAhead(std::string_view collection)
{
    // Many sprites name the same page; pixelsOf() ignores the repeats, as the page is already in
    // the list of loads.
    for (const auto& [name, image] : collectionNamed(collection))
        for (int density = 1; density <= finestDensity(); ++density)
            pixelsOf(*image.page, density);
}

std::vector<std::string> SpriteLibrary::names()
{
    std::vector<std::string> all;
    std::error_code noArt;
    const Path folder = Runtime::current().options().dataFolder / artFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noArt)) {
        if (entry.path().extension() != indexExtension)
            continue;
        const std::string collection = entry.path().stem();
        for (const auto& [name, image] : collectionNamed(collection))
            all.push_back(fmt::format("{}/{}", collection, name));
    }
    std::ranges::sort(all);
    return all;
}

void SpriteLibrary::setResolutionSet(std::string_view name)
{
    setName = name;
}

void SpriteLibrary::releaseUnused()
{
    for (auto& [name, page] : pages) {
        // Drops only the library's share of the pictures: a holder of the shared pointer keeps its
        // own, and the next pixelsOf() reads the page again.
        if (Time::frame() - page.lastDrawn > Time::framesPerSecond)
            page.pictures = {};
    }
}

int SpriteLibrary::finestDensity() const
{
    return setName == "1x" ? 1 : 2;
}

SharedPicture SpriteLibrary::pixelsOf(AtlasPage& page, int density)
{
    SharedPicture& picture = page.pictures.at(density - 1);
    page.lastDrawn = Time::frame();
    const auto isThis = [&](const Load& load) { return load.page == &page && load.density == density; };
    // Queues a load only if the page is not here, has not failed and is not already queued. The
    // failure mark belongs to the whole page, so one bad density stops new loads of both.
    if (!picture && !page.isBroken && std::ranges::none_of(loads, isThis)) {
        loads.push_back({&page, density, page.stem.string() + (density == 1 ? ".png" : "@2x.png")});
        if (!isReadingHeld)
            startReading(loads.back());
    }
    return picture;
}

SharedPicture SpriteLibrary::readPixelsOf(AtlasPage& page, int density)
{
    SharedPicture& picture = page.pictures.at(density - 1);
    if (picture)
        page.lastDrawn = Time::frame();
    return picture;
}

void SpriteLibrary::releaseReading()
{
    isReadingHeld = false;
    for (Load& load : loads) {
        // A valid future means that the reading has begun. Replacing it would start a second one
        // and block until the first ended, as futures from std::async do.
        if (!load.picture.valid())
            startReading(load);
    }
}

void SpriteLibrary::startReading(Load& load)
{
    // std::async copies the path for its thread, so the list of loads may grow and move its
    // entries meanwhile.
    load.picture = std::async(std::launch::async, &Picture::load, load.file);
}

bool SpriteLibrary::finishLoading()
{
    // A load still held has no future for take() to get a result from, so the held ones must start
    // first.
    releaseReading();
    for (Load& load : loads)
        take(load);
    return !std::exchange(loads, {}).empty();
}

void SpriteLibrary::takeLoaded()
{
    std::erase_if(loads, [](Load& load) {
        if (!isReady(load))
            return false;
        take(load);
        return true;
    });
}

bool SpriteLibrary::isLoading() const
{
    // A held load counts as loading, and an empty list as done.
    return !std::ranges::all_of(loads, isReady);
}

void SpriteLibrary::take(Load& load)
{
    try {
        // get() rethrows here what the loading thread threw, so a failure is handled on the thread
        // that collects the result.
        load.page->pictures.at(load.density - 1) = std::make_shared<const Picture>(load.picture.get());
    } catch (const std::runtime_error& error) {
        load.page->isBroken = true;
        logError("{}", error.what());
    }
}

const SpriteLibrary::Collection& SpriteLibrary::collectionNamed(std::string_view name)
{
    if (const auto found = collections.find(name); found != collections.end())
        return found->second;
    // The entry is made before the index is read, so a missing or malformed index leaves an empty
    // collection that later calls return without trying again.
    Collection& collection = collections[std::string(name)];
    if (const auto file = Resources::locate(artFolder, name, indexExtension)) {
        try {
            auto index = ahead->indexes.take(std::string(name));
            if (!index)
                index = parseIndex(*file);
            // Assigned only once the whole index has been read: one malformed entry throws out of
            // readIndex() and leaves the collection empty, not half filled.
            collection = readIndex(*file, *index);
        } catch (const nlohmann::json::exception& error) {
            logError("{}: {}", file->string(), error.what());
        }
    }
    return collection;
}

SpriteLibrary::Collection SpriteLibrary::readIndex(const Path& file, const nlohmann::json& index)
{
    Collection collection;
    for (const auto& [name, entry] : index.items()) {
        const auto [x, y, width, height] = entry.at("area").get<std::array<int, 4>>();
        const auto [pivotX, pivotY] = entry.at("pivot").get<std::array<float, 2>>();
        const auto [left, top, right, bottom] = entry.value("slice", std::array<float, 4>{});
        const auto pageName = entry.at("page").get<std::string>();
        auto known = pages.find(pageName);
        // Pages are keyed by name alone, so collections that name the same page share it, and the
        // first to do so sets its folder.
        if (known == pages.end())
            known = pages.emplace(pageName, AtlasPage{file.parent_path() / pageName}).first;
        AtlasPage& page = known->second;
        // The pivot counts down from the picture's top, while bounds have y up. A 50 by 40 picture
        // with its pivot at (10, 30) spans -10 to 40 across and -10 to 30 in height.
        const Rect bounds{{-pivotX, pivotY - float(height)}, {float(width) - pivotX, pivotY}};
        collection[name] = {name, bounds, {left, top, right, bottom}, &page, {x, y, width, height}};
    }
    return collection;
}

} // namespace vantor
