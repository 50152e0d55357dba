#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Sprite;

/// What the sender of "uiShowMarkersChanged" derives from.
struct MarkersChoice {
    virtual ~MarkersChoice() = default;

    bool toShowMarkers = false;
};

/// The marker over an object that tells what a click would do.
class UI_PC_ClickZone final : public Component {
public:
    std::string cursorState = "hand"; ///< Or "arrow" (nothing left to do), "attack", "sleep", "tool".
    std::string specialActionState; ///< "sleep", "craft" or "repair" for a marker of its own.
    bool isActive = false;
    bool toShowActionIcon = false;
    bool isLocked = false; ///< No marker, whatever else holds.

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    Routine keepRefreshing();
    void refresh();
    bool isMarkerWanted() const;
    void makeIcon();
    void paintIcon();

    Ref<Sprite> icon;
    bool showAlways = false;
};

} // namespace vantor
