#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Label;
class Sprite;
class UiItem;

/// The reader of notes. The journal lays it over the bag; for a photograph the hub opens it as a window of its own.
class UI_PC_JournalShowcase final : public Component {
public:
    static UI_PC_JournalShowcase& inScene();

    void describe(Fields& fields) override;

    Event<UI_PC_JournalShowcase&> onClose_evnt;
    // Set before it is shown.
    std::string nameContent;
    bool isShowByJournal = true;
    bool toOpenInventoryOnClose = false;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void update() override;

    void showPhoto();
    void allowClosing(bool isAllowed);
    void close();

    Ref<GameObject> textShowcase;
    Ref<Label> nameTxt;
    Ref<Label> text;
    Ref<UiItem> closeButton;
    Ref<Sprite> photo;
    bool isCanClose = true;
    std::optional<float> wasHeroSoundsVolume; ///< Set while the hero is muted.
};

} // namespace vantor
