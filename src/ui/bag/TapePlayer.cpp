/*
 * Plays known tapes one at a time and keeps a place among them that counts from 1. refresh() loads
 * the list, and before it there is nothing to play or read. stop() leaves isPlaying alone and
 * posts a notification instead; onSilenced() hears it in each created player, cancels the timer
 * and clears the flag.
 */
#include "ui/bag/TapePlayer.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/services/SoundManagerCustomHelper.h"
#include "engine/audio/EventSounds.h"

namespace vantor {
namespace {

constexpr std::string_view tapesStopped = "uiDictaphoneStopped";

} // namespace

void TapePlayer::onCreated()
{
    listen(tapesStopped, this, &TapePlayer::onSilenced);
}

void TapePlayer::refresh()
{
    knownRecordsData = db().fetch("dictaphone", "isKnown", "True");
    // Stepping off either end leads to the first tape: of 5, both 6 and 0 become 1. An empty list
    // also gives 1, so the counter reads "1/0".
    if (currentRecord < 1 || currentRecord > std::ssize(knownRecordsData))
        currentRecord = 1;
    showState();
}

void TapePlayer::play()
{
    if (knownRecordsData.empty())
        return;
    // Comes before the timer and the flag are set, since its notification reaches this player too
    // and would undo both.
    stop();
    const DbObject& tape = knownRecordsData[currentRecord - 1];
    object().require<EventSounds>().send(SoundManagerCustomHelper::tapeEvent(tape.getDataValue("name")));
    callAfter(tape.getFloat(SoundManagerCustomHelper::tapeLanguage()), &TapePlayer::stop);
    isPlaying = true;
    refresh();
}

void TapePlayer::stop()
{
    object().require<EventSounds>().send("stop_dictaphone");
    post(tapesStopped, this);
}

void TapePlayer::onSilenced()
{
    cancelCalls(&TapePlayer::stop);
    if (std::exchange(isPlaying, false))
        showState();
}

void TapePlayer::playOrStop()
{
    if (isPlaying)
        stop();
    else
        play();
}

void TapePlayer::next()
{
    stop();
    ++currentRecord;
    refresh();
}

void TapePlayer::previous()
{
    stop();
    --currentRecord;
    refresh();
}

std::string TapePlayer::counter() const
{
    return fmt::format("{}/{}", currentRecord, knownRecordsData.size());
}

std::string TapePlayer::transcript() const
{
    return knownRecordsData.empty() ? "" : localize(knownRecordsData[currentRecord - 1].getDataValue("name"));
}

} // namespace vantor
