#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// A message with one OK button.
class UI_PC_NotificationWindow final : public Component {
public:
    /// OK destroys the window. Null, with a warning, when there is no template for it.
    static UI_PC_NotificationWindow* Show(std::string_view message, GameObject* parent = nullptr);
    /// The resource that later windows are made from.
    static void SetTemplate(std::string path);

    void SetHeaderText(std::string_view text);

    void describe(Fields& fields) override;

    Event<UI_PC_NotificationWindow&> onOk_evnt;

private:
    void onCreated() override;

    Ref<UiItem> okButton;
    Ref<Label> headerText;
};

} // namespace vantor
