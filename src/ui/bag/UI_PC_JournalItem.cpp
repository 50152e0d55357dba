/*
 * Shows a journal record as a line with its localized name and a mark while it is unread. A click
 * saves the note as read and hides the mark before it raises `onDown_evnt`, so listeners find the
 * record already updated.
 */
#include "ui/bag/UI_PC_JournalItem.h"

#include "core/localization/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

bool UI_PC_JournalItem::isUnread(const DbObject& journalRecord)
{
    const std::string mark = journalRecord.getDataValue("is_new");
    // Just these two spellings mean unread; other text, even an empty one, counts as read.
    return mark == "True" || mark == "true";
}

void UI_PC_JournalItem::configurate(DbObject journalRecord, std::string noteName)
{
    data = std::move(journalRecord);
    config = std::move(noteName);
    nameTxt->text = localize("JournalName: " + config);
    newInfo->setActive(isUnread(data));
    object().require<UiItem>().onClick.addUnique(this, &UI_PC_JournalItem::onClicked);
}

void UI_PC_JournalItem::onClicked()
{
    data.saveValue("is_new", "false");
    newInfo->setActive(false);
    onDown_evnt.raise(*this);
}

void UI_PC_JournalItem::describe(Fields& fields)
{
    fields("nameTxt", nameTxt);
    fields("newInfo", newInfo);
}

} // namespace vantor
