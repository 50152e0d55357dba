#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

class Label;
class UI_PC_JournalItem;
class UI_PC_JournalShowcase;

/// The bag's page of the notes that the hero has found. It opens the reader over the bag.
class UI_PC_Journal final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override { closeReader(); }

    void addLine(const DbObject& record, int index);
    void openReader(UI_PC_JournalItem& line);
    void closeReader();

    Ref<GameObject> emptyText;
    Ref<GameObject> itemsContainer;
    Ref<Label> titleText;
    Ref<GameObject> list;
    Ref<UI_PC_JournalShowcase> journalShowcase; ///< Set while this page has it open.
    std::vector<std::string> noteNames;
};

} // namespace vantor
