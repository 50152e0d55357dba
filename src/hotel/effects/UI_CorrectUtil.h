#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Snaps its object to one of the nine anchors of the view, which it names by number.
class UI_CorrectUtil final : public Component {
public:
    void describe(Fields& fields) override;
    void validate() override;

private:
    void onCreated() override { snap(); }
    void update() override;
    void snap();

    int numOfAnchor = 0;
    bool alwaysUpdate = false;
};

} // namespace vantor
