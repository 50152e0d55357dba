/*
 * Rebuilds the list of found notes each time the page is enabled, and opens the scene's shared
 * reader for the line that is clicked. The note names are loaded once, at creation, and serve to
 * warn about records that the list does not know. A click reaches `openReader` through the line's
 * `onDown_evnt`; the reader's close event, or the disabling of this page, leads to `closeReader`.
 */
#include "ui/bag/UI_PC_Journal.h"

#include "core/services/AchievementsManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "hotel/hero/Character.h"
#include "ui/bag/UI_InventoryMain.h"
#include "ui/bag/UI_PC_JournalItem.h"
#include "ui/bag/UI_PC_JournalShowcase.h"
#include <pugixml.hpp>

namespace vantor {
namespace {

constexpr int noteCount = 52;

constexpr float firstLineY = -60;
constexpr float lineSpacing = 100;
constexpr int linesInView = 5;
constexpr float scrollPerLine = 101;

std::vector<std::string> readNoteNames()
{
    pugi::xml_document document;
    // If the resource is missing, the document is empty and there are no names: each line then
    // logs a warning but still appears.
    document.load_string(Resources::text("journal_items_config").value_or("").c_str());
    std::vector<std::string> names;
    for (const pugi::xpath_node& entry : document.select_nodes("//items/*"))
        names.emplace_back(entry.node().attribute("name").value());
    return names;
}

} // namespace

void UI_PC_Journal::onCreated()
{
    noteNames = readNoteNames();
}

void UI_PC_Journal::onEnabled()
{
    for (GameObject* line : itemsContainer->children())
        line->destroy();
    int count = 0;
    // The counter gives each line its index from 0 and ends as the total that is used below.
    for (const DbObject& record : hero().model().getJournalItems())
        addLine(record, count++);

    emptyText->setActive(count == 0);
    titleText->text = fmt::format("{}/{}", count, noteCount);
    // With 7 notes, 2 lines are out of view and the length is 202. With 5 or fewer it is 0, since
    // `max` stops it from going negative.
    const int hiddenLines = std::max(0, count - linesInView);
    list->child<ScrollArea>("ScrollableArea").setContentLength(static_cast<float>(hiddenLines) * scrollPerLine);
    if (count == noteCount)
        unlockAchievement(Achievement::EveryNoteRead);
}

void UI_PC_Journal::addLine(const DbObject& record, int index)
{
    const std::string identity = record.getDataValue("identity");
    if (std::ranges::count(noteNames, identity) == 0)
        logWarning("The list of notes has no \"{}\"", identity);

    auto& line = Scenes::instantiate("UI/ui_pc_journalItem", itemsContainer, identity).require<UI_PC_JournalItem>();
    line.object().localPosition = {0, firstLineY - static_cast<float>(index) * lineSpacing};
    line.configurate(record, identity);
    line.onDown_evnt.add(this, &UI_PC_Journal::openReader);
}

void UI_PC_Journal::openReader(UI_PC_JournalItem& line)
{
    constexpr float readerDepth = -10;
    UI_InventoryMain& bag = *object().getInParents<UI_InventoryMain>();
    journalShowcase = UI_PC_JournalShowcase::inScene();
    // The name and the flag must be set before `setActive`, because the reader uses them as it is
    // enabled.
    journalShowcase->nameContent = line.config;
    journalShowcase->isShowByJournal = true;
    journalShowcase->onClose_evnt.addUnique(this, &UI_PC_Journal::closeReader);
    journalShowcase->object().localPosition.z = bag.object().localPosition.z + readerDepth;
    journalShowcase->object().setActive(true);
    // The line has already saved its note as read by now, so the marks are refreshed after that
    // change.
    bag.refreshTabMarks();
}

void UI_PC_Journal::closeReader()
{
    // The reference is emptied first, so a second call, such as the page being disabled after the
    // reader was closed, does nothing. The reader is shared, hence the handler is removed as well.
    if (UI_PC_JournalShowcase* reader = std::exchange(journalShowcase, nullptr)) {
        reader->onClose_evnt.remove(this, &UI_PC_Journal::closeReader);
        reader->object().setActive(false);
    }
}

void UI_PC_Journal::describe(Fields& fields)
{
    fields("emptyText", emptyText);
    fields("itemsContainer", itemsContainer);
    fields("titleText", titleText);
    fields("list", list);
}

} // namespace vantor
