#pragma once

#include "engine/Runtime.h"
#include "platform/InputEvent.h"
#include "platform/Log.h"

#include <map>

namespace vantor {

class SoftwareCanvas;
struct Picture;

/// The slowest frame by the clock, and the one that took the most of this thread's processor time, which other
/// programs on a busy machine do not lengthen.
struct SlowFrame {
    double milliseconds = 0;
    std::int64_t frame = 0;
    double processorMilliseconds = 0;
    std::int64_t processorFrame = 0;
};
/// By the scene that the frame ended in, so that a scene's first frame, which builds it, counts as its own.
using SlowFrames = std::map<std::string, SlowFrame, std::less<>>;

struct PilotOptions {
    Path userFolder;
    std::uint64_t seed = 1;
    PixelSize screen{1136, 640};
    std::string scene = "boot"; ///< "" for an empty one.
    /// Off where frames are timed, since the checks cost time of their own.
    bool checksKeptResults = true;
};

/// The real game with no display and a simulated clock, steered through real input.
/// What cannot be done (a click on something hidden, a wait that never ends) throws a GameError that says why.
class Pilot {
public:
    explicit Pilot(PilotOptions options);
    /// Quits, as closing the window does.
    ~Pilot();

    /// Quits and starts the game again on the same files.
    void restart();
    /// Quits and starts the game again on the same files and seed, as a new pilot would, keeping the services named
    /// (see `Runtime::restart`).
    template <typename... Kept>
    void reopen()
    {
        runtime->quit();
        runtime->restart<Kept...>();
        loadScene();
    }

    void step(int count = 1);
    /// Since the pilot was made, through every restart.
    std::int64_t framesPlayed() const { return frames; }
    /// The longest frame of logic of each scene, since the pilot was made and through every restart. Measured on the
    /// wall clock, so for reading and not for tests.
    const SlowFrames& slowestFrames() const { return slowest; }
    /// The logic of the frame stepped last, on the wall clock.
    double lastFrameMilliseconds() const { return lastFrame; }
    void wait(float seconds);
    /// Steps until the answer is yes; false if it is still no after `seconds`.
    bool stepUntil(const std::function<bool()>& isDone, float seconds = 30);
    /// Returns once the hero stands in a built tower.
    void waitForHouse();
    void waitForScene(std::string_view name);

    /// By a whole path, or by the end of the path of an active object: "SleepMenu/plus".
    GameObject& object(std::string_view path) const;
    /// Whether such an object is there and active.
    bool isShown(std::string_view path) const;
    /// The text of the Label on that object.
    std::string text(std::string_view path) const;

    /// A place in the window where a press would reach that object's collider, if there is one.
    std::optional<Vec2> reach(const GameObject& object) const;
    /// Moves there, presses and releases, a frame for each.
    void click(const GameObject& object);
    void click(std::string_view path) { click(object(path)); }
    void hover(const GameObject& object);

    // Raw input, in view units. Each takes effect in the next frame.
    void move(Vec2 place);
    void press(Key key = Key::MouseLeft);
    void release(Key key = Key::MouseLeft);
    void wheel(float notches);
    /// Presses and releases, a frame for each.
    void key(Key key);
    void type(std::string_view text);

    /// Clicks through the menus until the hero stands in the house. Perks go by name; "" is none.
    void newGame(int difficulty = 2, std::string_view passivePerk = "", std::string_view activePerk = "");
    void continueGame();

    /// Draws the screen and writes it as a PNG.
    void shot(const Path& file);
    /// The screen, drawn over the last one as a window's is: what did not change is kept.
    const Picture& draw();
    /// The screen drawn whole, on a canvas of its own, as a frame after a change of everything.
    const Picture& drawWhole();
    /// Draws the screen as `draw` does and as `drawWhole` does: whether the two are the same.
    bool drawsAsWhole();
    /// The share of the screen's pixels that the last `draw` drew again.
    double drawnShare() const;
    /// Of the screen's pixels, the share that the last `draw` took up from the layer kept under what changes.
    double takenUpShare() const;

    /// What was logged since the last call.
    std::vector<LogLine> takeLog();
    /// Every warning and error so far, until `takeProblems` clears them.
    std::vector<std::string> takeProblems();

    /// Called after every frame. What it throws leaves the call that was stepping.
    std::function<void()> afterFrame;

private:
    double shareOfScreen(std::int64_t pixels) const;
    void start();
    void loadScene();
    void stop();
    void choosePerk(std::string_view row, std::string_view perk);
    GameObject* find(std::string_view path) const;

    PilotOptions options;
    std::int64_t frames = 0;
    SlowFrames slowest;
    double lastFrame = 0;
    std::vector<LogLine> log;
    std::vector<std::string> problems;
    LogListener listener;
    std::unique_ptr<SoftwareCanvas> canvas;
    std::unique_ptr<SoftwareCanvas> wholeCanvas;
    std::unique_ptr<Runtime> runtime;
};

} // namespace vantor
