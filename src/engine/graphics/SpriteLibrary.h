#pragma once

#include "platform/Picture.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace vantor {

/// A picture that many sprites share, in two densities.
struct AtlasPage {
    Path stem;
    std::array<SharedPicture, 2> pictures;
    std::int64_t lastDrawn = 0;
    bool isBroken = false;
};

/// The edges of a nine-slice panel that do not stretch, in view units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// One baked picture. It stays valid for as long as the runtime.
struct SpriteImage {
    std::string name;
    Rect bounds; ///< In view units around its pivot, y up.
    Borders borders;
    AtlasPage* page = nullptr;
    PixelRect area; ///< Where it lies on the page at 1x.
};

/// The baked sprite collections. Indexes are read when first asked for, and pixels when first drawn.
class SpriteLibrary {
public:
    SpriteLibrary();
    ~SpriteLibrary();
    static SpriteLibrary& get();
    /// Starts reading every index on a thread, so that no frame waits long for one.
    void readAllAhead();

    /// Null when the collection has no such sprite.
    const SpriteImage* find(std::string_view collection, std::string_view name);
    /// Reads a collection's index ahead of need, so that the frame that first shows one of its sprites need not.
    void prepare(std::string_view collection);
    /// Starts reading all of a collection's pages, in every density that the resolution set has, so that the frame
    /// that first shows its sprites need not wait for them; `finishLoading` waits for them.
    void readPagesAhead(std::string_view collection);
    /// Every sprite, as "collection/name".
    std::vector<std::string> names();

    /// "desktop" (twice as fine) or "1x".
    void setResolutionSet(std::string_view name);
    const std::string& resolutionSet() const { return setName; }
    void releaseUnused();

    /// The most pixels to a unit that the resolution set has.
    int finestDensity() const;
    /// The page at 1 or 2 pixels to a unit. Null while it is being read, which the first asking starts, and null,
    /// with an error logged once, when it cannot be.
    SharedPicture pixelsOf(AtlasPage& page, int density);
    /// The page at that density if it has been read, without asking for it.
    SharedPicture readPixelsOf(AtlasPage& page, int density);
    /// Waits for the pages that are being read, side by side. False when there were none.
    bool finishLoading();
    /// Takes the pages that have been read by now, without waiting for the others.
    void takeLoaded();
    /// Whether some page asked for is still being read.
    bool isLoading() const;
    /// Until `releaseReading`, the pages asked for wait to be read, so that a picture drawn without them reaches the
    /// screen before their reading takes the processor from it. `finishLoading` releases them first.
    void holdReading() { isReadingHeld = true; }
    void releaseReading();

private:
    using Collection = std::map<std::string, SpriteImage, std::less<>>;

    struct Load {
        AtlasPage* page;
        int density;
        Path file;
        std::future<Picture> picture; ///< None while reading is held.
    };

    struct IndexesAhead;

    const Collection& collectionNamed(std::string_view name);
    Collection readIndex(const Path& file, const nlohmann::json& index);
    static void take(Load& load);
    static void startReading(Load& load);

    std::map<std::string, Collection, std::less<>> collections;
    std::map<std::string, AtlasPage> pages;
    std::vector<Load> loads;
    std::string setName = "desktop";
    std::unique_ptr<IndexesAhead> ahead;
    bool isReadingHeld = false;
};

} // namespace vantor
