#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The lift's panel: first ten areas of ten floors, then the floors of one area, and a way home for a VIP card.
class UI_PC_LiftMenu final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void update() override;

    void layout();
    void layoutHomeButton();
    void layoutButtons();
    void placeMarker(GameObject& marker, int floor);
    void choose(int button);
    void rideTo(int floor);
    void close();

    Ref<UiItem> closeBtn;
    Ref<UiItem> vipBtn;
    Ref<UiItem> backBtn;
    std::vector<Ref<UiItem>> chooseItems;
    Ref<GameObject> card;
    Ref<Sprite> vipMarker;
    Ref<GameObject> charMarker;
    Ref<GameObject> charWasMarker;
    int choosedArea = 0;
    int lastFloor = 0; ///< Where the last ride began; 0 before the first.
    bool isInside = false; ///< Showing floors, not areas.
    bool isTimeOut = false; ///< Keeps a double click on an area from choosing a floor.
};

} // namespace vantor
