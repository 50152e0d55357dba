#pragma once

#include "core/saves/SaveWatch.h"
#include "engine/scene/Object.h"

#include <string_view>

namespace vantor {

/// The life of a save: its version, the start of a new game, the difficulty and the autosave.
class SavesManager final : public Object {
public:
    static constexpr double autoSaveSeconds = 180;

    /// Creates the frame driver.
    SavesManager();
    static SavesManager& getI();

    /// Resets a store that is too old to play.
    void checkDbVersion();
    /// Once a run, in the player's language: what the saves were found to be as the game started, when he lost
    /// something by it: damaged, missing, unreadable, or without the end of the last session.
    void tellOfSavesAtStart();
    /// Returns to the initial data, keeping the settings, journal, tapes, perks, cutscenes and counters; one write.
    void beginNewGame();
    /// As beginNewGame, but the saves on disk keep the last run until `newTowerIsWhole`: a new game that is cut short,
    /// or whose tower cannot be built, costs the player nothing.
    void beginNewGameUnwritten();
    /// Writes the new game begun unwritten, now that its tower is whole.
    void newTowerIsWhole();
    /// Gives up the new game begun unwritten: the store returns to the run on disk.
    void giveUpNewGame();

    void difficultyLevelChanged(std::string_view level);
    float currentDifficultyKoeff();

    /// Whether a hero existed at the last frame.
    bool isGameplay = false;

private:
    void Update();
    void Dispose();
    void checkAutoSave();
    void refreshDifficultyKoeff();

    SaveWatch saveWatch;
    float difficultyKoeff = 0;
    double nextAutoSave = 0;
    bool autoSaveIsRun = true;
    bool isStartTold = false;
};

} // namespace vantor
