#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Label;

/// One line of typing, shown in `label` with a blinking caret. It has the keyboard for as long as it is active.
class TextInput final : public Component {
public:
    std::string text;
    /// The Enter key.
    Event<> onSubmit;

    void describe(Fields& fields) override;

private:
    void update() override;
    void type(std::string_view typed);

    Ref<Label> label;
    int maxCharacters = 32;
};

} // namespace vantor
