/*
 * Switches the page between a shelf of tapes and a deck that plays the one picked. Picking a tape
 * sets the record number shared with the base player and brings up the deck. The deck's buttons
 * then go to the base player's methods, and showState draws what they leave in currentRecord and
 * isPlaying. Closing the deck or disabling the page stops the sound and brings the shelf back.
 */
#include "ui/bag/UI_Dictaphone.h"

#include "core/db/DbManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"
#include "ui/bag/ScrollingText.h"

namespace vantor {
namespace {

void allow(UiItem& button, bool isAllowed)
{
    constexpr float restingAlpha = 0.25f;
    button.setClickable(isAllowed);
    button.object().require<Sprite>().color.a = isAllowed ? 1 : restingAlpha;
}

} // namespace

void UI_Dictaphone::onCreated()
{
    TapePlayer::onCreated();
    for (UiItem* tape : tapes)
        tape->onClick.add(this, &UI_Dictaphone::pick);
    playStopBtn->onClick.add(this, &UI_Dictaphone::playOrStop);
    nextBtn->onClick.add(this, &UI_Dictaphone::next);
    prevBtn->onClick.add(this, &UI_Dictaphone::previous);
    closeBtn->onClick.add(this, &UI_Dictaphone::backToPicker);
}

void UI_Dictaphone::onEnabled()
{
    constexpr float unknownAlpha = 0.1f;
    for (const DbObject& record : db().fetch("dictaphone")) {
        const bool isKnown = record.getBool("isKnown");
        // The row's index is the place in the list, so the tapes must be listed in the table's
        // order; at() throws for a row beyond the end of the list.
        UiItem& tape = *tapes.at(record.index());
        tape.object().child<Sprite>("icon").color.a = isKnown ? 1 : unknownAlpha;
        tape.setClickable(isKnown);
    }
}

void UI_Dictaphone::pick(UiItem& tape)
{
    constexpr std::string_view namePrefix = "tape_";
    // The name carries the number: "tape_3" loses its five-character prefix and gives 3.
    currentRecord = Converter::ParseInt(tape.name().substr(namePrefix.size()));
    tapePicker->setActive(false);
    inTape->setActive(true);
    refresh();
}

void UI_Dictaphone::backToPicker()
{
    stop();
    inTape->setActive(false);
    tapePicker->setActive(true);
}

void UI_Dictaphone::showState()
{
    numOfTapesTxt->text = counter();
    allow(*nextBtn, hasNext());
    allow(*prevBtn, hasPrevious());
    playStopBtn->object().require<Sprite>().setSprite(isPlaying ? "dictaphone_pause" : "dictaphone_play");
    for (const char* reel : {"cassette/left_reel", "cassette/right_reel"})
        inTape->child<Animator>(reel).setEnabled(isPlaying);
    // The text is handed over only when the words differ, so playing and pausing the same tape
    // does not call showScrollingText again.
    if (subs->text != transcript())
        showScrollingText(*subs, transcript());
}

void UI_Dictaphone::describe(Fields& fields)
{
    fields("tapes", tapes);
    fields("tapePicker", tapePicker);
    fields("inTape", inTape);
    fields("closeBtn", closeBtn);
    fields("playStopBtn", playStopBtn);
    fields("nextBtn", nextBtn);
    fields("prevBtn", prevBtn);
    fields("numOfTapesTxt", numOfTapesTxt);
    fields("subs", subs);
}

} // namespace vantor
