#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

class Label;

/// One line of the journal.
class UI_PC_JournalItem final : public Component {
public:
    static bool isUnread(const DbObject& journalRecord);

    /// `noteName` is the note's entry in the list of notes.
    void configurate(DbObject journalRecord, std::string noteName);

    void describe(Fields& fields) override;

    Event<UI_PC_JournalItem&> onDown_evnt;
    std::string config;

private:
    void onClicked();

    Ref<Label> nameTxt;
    Ref<GameObject> newInfo;
    DbObject data;
};

} // namespace vantor
