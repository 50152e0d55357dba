#pragma once

#include "engine/text/Label.h"

namespace vantor {

/// Rolls the credits, and returns to the main menu at their end or at any key.
class Credits final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void update() override;
    Routine roll(float dy);

    Ref<GameObject> creditsInside;
    Ref<Label> textLabel;
    std::string text; ///< A resource's path.
};

} // namespace vantor
