/*
 * Carries one run from a fresh folder to a finished report. A callback on the pilot's frames feeds
 * the watchdog, checks the drawing if asked, and ends the run by an exception when the frames are
 * used up; a policy loop meanwhile drives either the sensible player or the monkey. How the loop
 * is left decides the outcome: a normal return means death or ending, OutOfFrames means the limit,
 * and another standard exception means stuck. The seed feeds one generator that also seeds the
 * helpers, so the order of draws is part of what makes a run repeatable.
 */
#include "pilot/play/PlayedRun.h"

#include "core/db/DbManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "pilot/play/Monkey.h"
#include "pilot/play/Player.h"
#include "pilot/play/Sight.h"
#include "pilot/play/Watchdog.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vantor {
namespace {

constexpr int difficulties = 4;
constexpr int perksOfAKind = 10;
constexpr std::int64_t playerFrames = 1'000'000;
constexpr std::int64_t monkeyFrames = 100'000;

// Has no base class on purpose of its handling: catches of GameError or std::exception along the
// way let it through to play().
struct OutOfFrames {};

class PlayedRun {
public:
    explicit PlayedRun(const RunOptions& options)
        : options(options)
        , random(options.seed)
        , pilot({.userFolder = folder.path(),
              .seed = options.seed,
              .screen = options.screen,
              .checksKeptResults = !options.timesFrames})
    {
    }

    RunReport play()
    {
        const bool isPlayer = options.policy == Policy::Player;
        const std::int64_t limit = options.frames > 0 ? options.frames : isPlayer ? playerFrames : monkeyFrames;
        // Set before the policy starts, so that its first frames count too. The watchdog looks
        // before the limit is tested, so the last frame is inspected as well.
        pilot.afterFrame = [this, limit] {
            watchdog.watch();
            if (options.checksDrawingEvery > 0)
                checkDrawing();
            if (pilot.framesPlayed() >= limit)
                throw OutOfFrames{};
        };
        try {
            isPlayer ? playSensibly() : playTheFool();
        } catch (const OutOfFrames&) {
            report.outcome = "limit";
        } catch (const std::exception& failure) {
            report.outcome = "stuck";
            report.problems.emplace_back(failure.what());
        }
        if (!options.shot.empty())
            pilot.shot(options.shot);
        report.seed = options.seed;
        report.floor = watchdog.lowestFloor();
        report.frames = pilot.framesPlayed();
        std::ranges::move(watchdog.problems(), std::back_inserter(report.problems));
        if (options.timesFrames)
            report.slowest = pilot.slowestFrames();
        return report;
    }

private:
    void checkDrawing()
    {
        constexpr size_t mostReported = 10;
        // With 50, frame 100 is compared with a whole drawing, while frame 101 is merely drawn
        // over the last. Those draws in between are needed, since the comparison is about what
        // builds up from frame to frame.
        if (pilot.framesPlayed() % options.checksDrawingEvery != 0) {
            pilot.draw();
        } else if (!pilot.drawsAsWhole() && report.problems.size() < mostReported) {
            report.problems.push_back(fmt::format("Frame {} of {} drawn over the last is not as drawn whole",
                pilot.framesPlayed(), Scenes::currentName()));
        }
    }

    void playSensibly()
    {
        startGame();
        hands.closeWindows();
        hands.setSpeed(4);
        Player player(pilot, hands);
        const int breakFloor = random.next(10, 90);
        bool hasHadBreak = false;
        while (Sight::isInHouse()) {
            // The exchange stands last, so the break is marked as taken only when the floor fits
            // and the hero is idle. It therefore happens once at most, and not at all if he never
            // stands idle on that floor.
            if (Sight::floor() == breakFloor && !Sight::isHeroBusy() && !std::exchange(hasHadBreak, true))
                watchdog.checkSave();
            player.takeTurn();
        }
        const bool isDead = Scenes::currentName() == "Death";
        report.outcome = isDead ? "death" : "ending";
        report.cause = isDead ? watchdog.threat() : "";
        hands.returnToMenu();
    }

    [[noreturn]] void playTheFool()
    {
        constexpr int mostTurnsOutside = 30;
        Monkey monkey(pilot, hands, watchdog, random.nextSeed());
        db().require("cutscenes", "name", "end_3").saveValue("is_unlocked", true); // Opens the basement.
        // Has no exit of its own: the frame limit or a failure thrown from within ends it.
        for (;;) {
            // A stored tower is played on from where the last round left it. Without one, a new
            // game is started and its hero dropped somewhere.
            if (RandomDataGenerator::isTowerStored()) {
                pilot.continueGame();
            } else {
                startGame();
                monkey.dropHero();
            }
            // Counts turns in a row outside the house. After 29 of them, one turn that ends in the
            // house sets the count back to 0; the thirtieth in a row ends the round and leads back
            // to the menu.
            for (int outside = 0; outside < mostTurnsOutside; outside = Sight::isInHouse() ? 0 : outside + 1)
                monkey.takeTurn();
            pilot.restart();
            pilot.waitForScene("main_menu");
        }
    }

    void startGame()
    {
        for (DbObject& perk : db().fetch("perks"))
            perk.saveValue("is_available", true);
        db().first("settings").saveValue("is_hc_available", true);

        // The remainder runs from 0 to 3, so seed 6 gives 1 + 2 = 3.
        report.difficulty
            = options.difficulty > 0 ? options.difficulty : 1 + static_cast<int>(options.seed % difficulties);
        // Braces evaluate from left to right, so the passive perk is drawn first for a given seed,
        // whatever the compiler.
        report.perks = {anyPerk("PASSIVE"), anyPerk("ACTIVE")};
        pilot.newGame(report.difficulty, report.perks[0], report.perks[1]);
        // An empty name stands for no perk. It may go only now, because newGame above needs both
        // places filled.
        std::erase(report.perks, "");
    }

    /// None in a third of the cases.
    std::string anyPerk(std::string_view kind)
    {
        return random.next(3) == 0 ? "" : fmt::format("{}_PERK_{}", kind, 1 + random.next(perksOfAKind));
    }

    const RunOptions options;
    Random random;
    // Members are built in this order: the folder must exist before the pilot is given its path,
    // and it is removed after the pilot is gone. The hands take their seed from random, which
    // therefore stands above them.
    TemporaryFolder folder;
    Pilot pilot;
    Hands hands{pilot, random.nextSeed()};
    Watchdog watchdog{pilot};
    RunReport report;
};

} // namespace

std::string RunReport::toJson() const
{
    using Json = nlohmann::ordered_json;
    Json line{{"seed", seed}, {"outcome", outcome}, {"cause", cause}, {"floor", floor}, {"frames", frames},
        {"difficulty", difficulty}, {"perks", perks}, {"problems", problems}};
    if (slowest) {
        constexpr double hundredths = 100;
        Json& scenes = line["slowest"] = Json::object();
        // Rounds to two decimals: 16.6789 becomes 1667.89, then 1668, then 16.68.
        for (const auto& [scene, frame] : *slowest)
            scenes[scene] = {{"ms", std::round(frame.milliseconds * hundredths) / hundredths}, {"frame", frame.frame},
                {"cpu", std::round(frame.processorMilliseconds * hundredths) / hundredths},
                {"cpuFrame", frame.processorFrame}};
    }
    // An indent of -1 keeps the report on one line. Bytes that are not valid UTF-8 are replaced,
    // as dump would otherwise throw and lose the report.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

RunReport playRun(const RunOptions& options)
{
    return PlayedRun(options).play();
}

} // namespace vantor
