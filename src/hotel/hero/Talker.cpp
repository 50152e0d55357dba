/*
 * Fills the fields of a remark and posts last, so that listeners find them complete.
 */
#include "hotel/hero/Talker.h"

#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"

namespace vantor {
namespace {

constexpr std::string_view hitCue = "DIE!!!";
constexpr std::string_view hurtCue = "hurt";

} // namespace

void Talker::talk(std::string_view text, float seconds, bool addPrefix, Vec2 place)
{
    // A cue becomes a random word, which may be empty; then nothing is posted.
    currentText = text == hitCue ? randomWord("hit") : text == hurtCue ? randomWord("hurt") : std::string(text);
    specialPosition = place;
    if (currentText.empty())
        return;
    if (addPrefix)
        currentText = localize("Talk: " + currentText);
    // Asks the text as passed in, since currentText no longer holds the cue.
    isSoundOn = text != hitCue && text != hurtCue && text != "EMPTY_PHRASE";
    showTime = seconds;
    post(Notifications::UI_TALKING_TEXT_SHOW, this);
}

void Talker::stop()
{
    post(Notifications::UI_TALKING_TEXT_HIDE, this);
}

/// Now and then "": he does not cry out at every blow.
std::string Talker::randomWord(std::string_view stem)
{
    // A roll of 60 still speaks, for instance "hit_text_1"; 61 is silent.
    constexpr int highestSpokenRoll = 60;
    constexpr int words = 3;
    return rnd.next(100) > highestSpokenRoll ? "" : fmt::format("{}_text_{}", stem, rnd.next(words) + 1);
}

} // namespace vantor
