#pragma once

#include "platform/BandWorkers.h"
#include "platform/Canvas.h"
#include "platform/Coverage.h"
#include "platform/Damage.h"
#include "platform/KeptLayer.h"
#include "platform/Spans.h"
#include "platform/UprightBlit.h"

#include <array>
#include <span>
#include <unordered_map>
#include <variant>

namespace vantor {

/// A canvas in memory, for machines without a graphics card and for runs without a display.
///
/// It keeps what it is asked to draw until the frame is wanted, and then passes over the clear parts of upright sprites
/// and over what opaque sprites in front of them hide, which is a third of a frame's pixels; it then draws the frame in
/// bands of rows, side by side on as many threads. Of a frame that it is asked to draw over the last, it draws again
/// only the squares in which anything drawn differs from the last frame, and keeps the rest.
class SoftwareCanvas final : public Canvas {
public:
    /// Rows of the frame, drawn on a thread of their own: from `top` up to `bottom`.
    struct Band {
        int top = 0;
        int bottom = 0;
    };

    /// In as many bands as there are processors that the game may run on, up to four.
    static int bandsHere();
    /// A frame that draws again at most so many pixels is drawn on the calling thread alone: the menu's frame at the
    /// window's first size is drawn so in about a millisecond, and waking the other threads for it, and bringing what
    /// it reads into their caches, cost more of the processor than a game left alone should pay for being done sooner.
    static constexpr std::int64_t mostPixelsInOneBand = 1136 * 640;

    /// `mostInOneBand`: a frame that draws again no more than these pixels is drawn in one band, whatever `bands`.
    explicit SoftwareCanvas(PixelSize size, int bands = bandsHere(), std::int64_t mostInOneBand = mostPixelsInOneBand);

    /// The frame, with all that was drawn so far.
    const Picture& picture();
    void resize(PixelSize size);
    /// From now on the frame lies in `memory`, of `size.width` pixels a row and no gap between rows: a window's own
    /// pixels, so that showing it copies nothing. At the frame's size, the frame is copied there and goes on as it
    /// was; at another, the canvas starts anew, as `resize` does.
    void drawIn(PixelSize size, std::uint32_t* memory);
    /// Whether the frame lies in `memory`, lent by `drawIn`.
    bool drawsIn(const void* memory) const { return frame.pixels.isLent() && frame.pixels.data() == memory; }
    bool isLent() const { return frame.pixels.isLent(); }
    /// The memory lent is about to go, while it still holds the frame: the frame goes on in memory of its own.
    void keepOwnPixels();
    /// The memory lent has gone, and the frame with it: the next frame is drawn whole, in memory of its own.
    void forgetPixels();
    /// The next frame is drawn whole, as if nothing were kept, nor any layer.
    void redrawWhole()
    {
        isKept = false;
        isWholeAsked = true;
        layer.forget();
    }
    /// The parts of the frame drawn again since the last call.
    std::vector<PixelRect> takeChanges() { return damage.takeUnshown(); }
    /// Of the pixels of the last frame, how many were drawn again.
    std::int64_t pixelsDrawn() const { return damage.pixelsChanged(); }
    /// Of those, how many began from the kept layer rather than from nothing.
    std::int64_t pixelsTakenUp() const { return layer.pixelsTakenUp(); }
    /// How many pixels the last frame's sprites were to lay, once what others hide and what is clear was left out.
    std::int64_t pixelsPlanned() const { return planned; }
    /// Of the sprites' parts kept, how many rows were looked at for their spans, all told.
    std::int64_t spanRowsLooked() const;
    /// Of the sprites' parts filtered at their size on the screen, how many pixels are kept, all told.
    std::int64_t scaledPixelsKept() const;
    /// Of the draws whose pixels are kept filtered while they are drawn the same, how many pixels, all told.
    std::int64_t filteredPixelsKept() const;
    /// Of the sprites' parts kept tinted, how many pixels, all told.
    std::int64_t tintedPixelsKept() const;

    PixelSize size() const override { return frame.size; }
    void beginFrame(Color background, bool isGrayscale) override;
    void endFrame() override;
    void setClip(PixelRect area) override { clip = area; }
    void draw(const SharedPicture& picture, const Quad& quad) override;
    void beginSilhouette(PixelRect area) override;
    void endSilhouette(Color color) override;

private:
    struct Fill {
        Color color;
    };
    /// A draw's pixels filtered, kept while it is drawn the same, frame after frame.
    struct KeptFiltered {
        std::weak_ptr<const Picture> picture;
        FilteredPixels pixels;
    };

    /// What a draw's source covers in each square of its area, as the plan asked it: a still sprite need not look at
    /// its source again in every frame.
    struct KnownSquares {
        int firstRow = 0; ///< The row of squares of the frame that the sets' first row is.
        SquareSet asked; ///< The squares whose kind is known.
        SquareSet shows; ///< Of those, the ones that are not clear.
        SquareSet fills; ///< And the opaque ones.
        /// By row of squares, whether the source rows that it reads have been looked at for their spans.
        std::vector<std::uint8_t> isLooked;
    };

    /// A draw's blit: the columns of each row that read a still sprite's spans, such as the title over the rain, are
    /// then worked out once, rather than in every frame.
    struct KeptBlit {
        const Spans* spans = nullptr; ///< Those that it was made with.
        std::shared_ptr<UprightBlit> blit;
    };

    /// All that the plan works out of a draw and keeps while it is drawn the same, frame after frame, found with one
    /// look by the mark of its step: most of a frame's draws are as in the last, and each would otherwise look up its
    /// picture's coverage and spans, its squares and its blit in maps of their own, and work out its maps again.
    struct KnownDraw {
        std::weak_ptr<const Picture> picture;
        const Picture* address = nullptr;
        Quad quad;
        PixelRect area;
        std::uint64_t lastPlanned = 0; ///< The last of `framesPlanned` that had it.
        bool isPlaceKnown = false;
        /// Where it lies, for one placed from a whole pixel, and how it reads its source from there.
        std::optional<PixelRect> placed;
        UprightMap placedMap;
        std::optional<UprightMap> map; ///< How the pixels of its area read its source, for an upright one.
        Coverage* coverage = nullptr;
        Spans* spans = nullptr;
        std::optional<KnownSquares> squares; ///< Made once a square shows, as most draws draw nothing again.
        KeptBlit blit; ///< Only for a frame drawn over the last, so that one drawn whole works out everything afresh.
    };

    struct Draw {
        SharedPicture picture;
        Quad quad;
        PixelRect area;
        bool isInSilhouette = false;
        std::vector<PixelRect> parts; ///< Of the area, those still to draw, once the frame is planned.
        /// Each part lies in one row of squares, and they come row by row from the top, so those of a strip of rows
        /// are found without going over the others.
        bool isPartsInRows = false;
        std::shared_ptr<const UprightBlit> blit; ///< Made once the frame is planned, for all the bands.
        KeptFiltered* kept = nullptr; ///< Its pixels as filtered in the frames before.
    };
    struct SilhouetteStart {
        PixelRect area;
    };
    struct SilhouetteEnd {
        PixelRect area;
        Color color;
    };
    using Step = std::variant<Fill, Draw, SilhouetteStart, SilhouetteEnd>;

    /// What a picture covers, kept while the picture lives.
    struct KnownCoverage {
        std::weak_ptr<const Picture> picture;
        Coverage coverage;
    };

    /// The spans of a sprite's part of a picture, kept while the picture lives.
    struct KnownSpans {
        std::weak_ptr<const Picture> picture;
        Spans spans;
    };
    struct PartOf {
        const Picture* picture;
        int x, y, width, height;
        bool operator==(const PartOf&) const = default;
    };
    struct PartHash {
        size_t operator()(const PartOf& part) const;
    };
    /// A sprite's part at a size on the screen, as its map reads it.
    struct ScaledOf {
        PartOf part;
        int width, height;
        std::array<std::int32_t, 4> map;
        bool operator==(const ScaledOf&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledOf& scaled) const;
    };
    /// A sprite's part tinted in a colour, as `toPixel` gives it.
    struct TintedOf {
        PartOf part;
        std::uint32_t tint;
        bool operator==(const TintedOf&) const = default;
    };
    struct TintedHash {
        size_t operator()(const TintedOf& tinted) const;
    };
    /// A sprite's part tinted, kept while its picture lives and it is drawn so at whole pixels, frame after frame.
    struct KnownTinted {
        std::weak_ptr<const Picture> picture;
        SharedPicture tinted; ///< Null until it is drawn so in two frames running.
        std::uint64_t lastDrawn = 0; ///< The frame, of those ended.
    };
    /// A sprite's part filtered at its size on the screen, kept while its picture lives and it is drawn at that size.
    struct KnownScaled {
        std::weak_ptr<const Picture> picture;
        std::shared_ptr<const ScaledPart> part; ///< Null for one found too large to keep.
        std::uint64_t lastDrawn = 0; ///< The frame, of those ended.
    };

    /// Grayed, once the frame is ended, where the frame asks for it.
    void drawSteps(bool isFrameEnd);
    void desaturate(Band band);
    void markDamage();
    void plan();
    void planLayer();
    void planKeptFiltered();
    /// What the same draw of the last frame was known by, or a new store of it.
    KnownDraw& knownDrawOf(const Draw& draw, size_t index);
    void planParts(Draw& draw, size_t index, KnownDraw& known);
    void planTurnedParts(Draw& draw, KnownDraw& known);
    bool planScaledParts(Draw& draw, size_t index, KnownDraw& known);
    std::shared_ptr<const ScaledPart> scaledPartOf(const Draw& draw, size_t index, const KnownDraw& knownDraw);
    SharedPicture tintedPartOf(const SharedPicture& picture, const Quad& quad, PixelRect area);
    KnownSquares* knownSquaresOf(const Draw& draw, KnownDraw& known);
    std::shared_ptr<UprightBlit> blitOf(const Draw& draw, KnownDraw& known, const Spans* spans);
    /// Where the draw lies, when placed from a whole pixel, and how its area reads its source.
    static void knowPlace(const Draw& draw, KnownDraw& known);
    static const UprightMap& mapOf(const Draw& draw, KnownDraw& known);
    template <typename Kinds>
    void planSquares(Draw& draw, bool hides, const Kinds& kindsOf);
    bool coverSquare(int column, int row, PixelRect part);
    Coverage& coverageOf(const SharedPicture& picture);
    /// The spans of a sprite's part, and whether they were made just now.
    std::pair<Spans*, bool> spansOf(const SharedPicture& picture, PixelRect part);
    void run(const Fill& fill, Band band, size_t index);
    void run(const Draw& draw, Band band, size_t index);
    void run(const SilhouetteStart& start, Band band, size_t index);
    void run(const SilhouetteEnd& end, Band band, size_t index);
    void forgetPictures();
    /// Calls `each` with the parts of `area` to draw within the band for step `index`: those that changed, and that
    /// are not taken up from the kept layer.
    template <typename Each>
    void forEachPart(PixelRect area, Band band, size_t index, const Each& each) const;
    /// The same for the parts that a draw planned, of those `near` the band.
    template <typename Each>
    void forEachPlanned(std::span<const PixelRect> near, Band band, size_t index, const Each& each) const;
    /// Of the parts that a draw planned, those that may lie within the band's rows.
    static std::span<const PixelRect> partsNear(const Draw& draw, Band band);

    Picture frame;
    Picture silhouette;
    Picture tinted;
    PixelRect clip;
    std::optional<PixelRect> silhouetteArea;
    bool isGray = false;
    std::vector<Step> steps;
    std::unordered_map<const Picture*, KnownCoverage> coverages;
    std::unordered_map<PartOf, KnownSpans, PartHash> spans;
    std::unordered_map<std::uint64_t, KeptFiltered> keptFiltered; ///< By the mark of the step.
    SquareSet hidden; ///< While the frame is planned, the squares that opaque sprites in front hide.
    /// Of each square, while the frame is planned, the pixels that opaque sprites in front fill: a row of bits for each
    /// row of the square, four rows to a word from the lowest bits up; and the squares with any.
    std::vector<std::uint64_t> covers;
    std::vector<size_t> coveredSquares;
    std::vector<std::uint64_t> rowBits; ///< Room for the bits of a row of squares, as they are planned.
    /// By the mark of the step, those of this frame's draws and of the last's; only for frames that have their marks.
    std::unordered_map<std::uint64_t, KnownDraw> knownDraws;
    std::uint64_t framesPlanned = 0; ///< Of those with their marks.
    std::unordered_map<ScaledOf, KnownScaled, ScaledHash> scaledParts;
    std::unordered_map<TintedOf, KnownTinted, TintedHash> tintedParts;
    /// The sprites' parts that moved at a whole pixel's size, by the frame that last drew them so.
    std::unordered_map<ScaledOf, std::uint64_t, ScaledHash> movedScaled;
    std::uint64_t framesEnded = 0;
    std::unique_ptr<BandWorkers> workers;
    Damage damage;
    bool isKept = false; ///< The frame holds the last frame's pixels, whose marks the damage has.
    bool isInterrupted = false; ///< Some of this frame was drawn before its end, all of it then.
    bool isMarked = false; ///< The steps at hand have their marks.
    /// What the last frame drew, and where: a picture gone since may have left its address to another, which its marks
    /// would not tell apart, so where it was is drawn again.
    std::vector<std::pair<std::weak_ptr<const Picture>, PixelRect>> lastDraws;
    std::uint64_t goneMarks = 0; ///< Each different from the last, so that a square marked with one is drawn again.
    KeptLayer layer;
    std::vector<std::uint64_t> stepMarks; ///< Of each step of the frame, once it is marked.
    std::vector<bool> isStepSame; ///< Of each step, whether one with its mark was in the last frame.
    std::vector<std::uint64_t> lastStepMarks; ///< Of the last frame's steps, in order of their values.
    std::vector<std::pair<std::weak_ptr<const Picture>, PixelRect>> nextDraws; ///< Room for this frame's draws.
    std::vector<std::ptrdiff_t> lastAdded; ///< Room for the step last added to each square of the layer's plan.
    std::vector<std::pair<int, int>> columnsRead; ///< Room for the source columns that each column of squares reads.
    /// Room for which of a sheet's columns of blocks are clear along a row of squares, and which opaque.
    std::vector<std::uint64_t> clearAlong;
    std::vector<std::uint64_t> opaqueAlong;
    /// And of those, the ones from which as many blocks as a square reads are.
    std::vector<std::uint64_t> clearRuns;
    std::vector<std::uint64_t> opaqueRuns;
    bool isLayered = false; ///< The frame is drawn over the kept layer.
    bool isWholeAsked = false;
    std::int64_t planned = 0;
    std::int64_t mostInOneBand;
};

} // namespace vantor
