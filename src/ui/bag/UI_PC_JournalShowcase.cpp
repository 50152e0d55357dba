/*
 * Shows a note's name, its text and, if there is one, its photograph, in a reader that is looked
 * up in the scene. The opener sets the public fields and then activates the object, since
 * `onEnabled` reads them. Space and the close button both go through `close`, which announces the
 * closing but does not hide the object itself. Opened outside the journal, the reader mutes the
 * hero's sounds until it is disabled.
 */
#include "ui/bag/UI_PC_JournalShowcase.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiItem.h"
#include "ui/bag/Items.h"
#include "ui/bag/ScrollingText.h"

namespace vantor {
namespace {

constexpr std::string_view heroSounds = "hero";

TextPace paceOf(std::string_view language)
{
    static const std::map<std::string_view, TextPace> denseScripts{
        {"ko", {20, 23}}, {"zh-CHS", {40, 60}}, {"ja", {30, 60}}};
    const auto found = denseScripts.find(language);
    // A language that is not in the table gets the default pace.
    return found != denseScripts.end() ? found->second : TextPace{};
}

} // namespace

UI_PC_JournalShowcase& UI_PC_JournalShowcase::inScene()
{
    return Scenes::require("UI").child<UI_PC_JournalShowcase>("Modal/journal_showcase");
}

void UI_PC_JournalShowcase::onCreated()
{
    closeButton->onClick.add(this, &UI_PC_JournalShowcase::close);
    auto& textArea = textShowcase->child<UiItem>("ScrollableArea");
    // While the text is held down, neither the button nor Space closes the reader; releasing it
    // allows that again.
    textArea.onDown.add(this, [this] { allowClosing(false); });
    textArea.onUp.add(this, [this] { allowClosing(true); });
}

void UI_PC_JournalShowcase::onEnabled()
{
    if (!isShowByJournal) {
        // Kept for `onDisabled` to put back. When the journal opens the reader nothing is stored,
        // so nothing is restored.
        wasHeroSoundsVolume = Audio::get().groupVolume(heroSounds);
        Audio::get().setGroupVolume(heroSounds, 0);
    }
    nameTxt->text = localize("JournalName: " + nameContent);
    showScrollingText(*text, localize("JournalText: " + nameContent), paceOf(LanguageManager::Instance().language()));
    showPhoto();
}

/// Not left to `close`, since another window may take the reader's place.
void UI_PC_JournalShowcase::onDisabled()
{
    // Taking the value out leaves the optional empty, so a later disabling cannot bring back an
    // old volume.
    if (const auto volume = std::exchange(wasHeroSoundsVolume, std::nullopt))
        Audio::get().setGroupVolume(heroSounds, *volume);
    // Back to the default: an opener that wants the hero muted has to set this to false each time.
    isShowByJournal = true;
}

void UI_PC_JournalShowcase::update()
{
    if (Input::get().wasPressed(Key::Space))
        close();
}

void UI_PC_JournalShowcase::showPhoto()
{
    constexpr float sheetAloneX = 568;
    constexpr float sheetBesidePhotoX = 800;

    const std::string_view picture = Items::photoOfNote(nameContent);
    photo->setSprite(picture);
    textShowcase->localPosition.x = picture.empty() ? sheetAloneX : sheetBesidePhotoX;
}

void UI_PC_JournalShowcase::allowClosing(bool isAllowed)
{
    isCanClose = isAllowed;
    closeButton->setClickable(isAllowed);
}

void UI_PC_JournalShowcase::close()
{
    // Space calls this without the button, so making the button unclickable would not be enough.
    if (!isCanClose)
        return;
    // A note without a photograph posts nothing, but `onClose_evnt` is raised for both kinds, and
    // the journal relies on it.
    if (!Items::photoOfNote(nameContent).empty())
        post(toOpenInventoryOnClose ? Notifications::UI_HIDE_JOURNAL_SHOWCASE : Notifications::HIDE_INVENTORY, this);
    onClose_evnt.raise(*this);
}

void UI_PC_JournalShowcase::describe(Fields& fields)
{
    fields("textShowcase", textShowcase);
    fields("nameTxt", nameTxt);
    fields("text", text);
    fields("closeButton", closeButton);
    fields("photo", photo);
}

} // namespace vantor
