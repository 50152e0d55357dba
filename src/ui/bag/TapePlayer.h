#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// What the bag's page of tapes and the player over the hotel have in common. One tape sounds at a time, on either.
class TapePlayer : public Component {
protected:
    void onCreated() override;

    /// Reads which tapes are known, and shows the state.
    void refresh();
    virtual void showState() = 0;

    void play();
    void stop();
    void playOrStop();
    void next();
    void previous();

    bool hasNext() const { return currentRecord < std::ssize(knownRecordsData); }
    bool hasPrevious() const { return currentRecord > 1; }
    /// Such as "2/5".
    std::string counter() const;
    /// The words on the current tape; "" when none is known.
    std::string transcript() const;

    std::vector<DbObject> knownRecordsData;
    int currentRecord = 1; ///< From 1.
    bool isPlaying = false;

private:
    void onSilenced();
};

} // namespace vantor
