#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The hub of the touch layout: it opens the windows under "Modal", and keeps a row of icons for what the room offers.
class GameUI final : public Component {
public:
    bool _isModal = false;

private:
    void onStart() override;

    GameObject& window(std::string_view name) const;
    void setModalStatus(bool isModal);
    void open(std::string_view name);
    /// Refused while another window is open.
    bool tryOpen(std::string_view name);
    void hide(std::string_view name);
    void showPersInfo();
    void showCraft();
    void showZonesAttackUI();

    void addIcon(Object* sender);
    void refreshIcon(Object* sender);
    void removeIcon(Object* sender);
    void layoutIcons();

    std::vector<std::string_view> openWindows;
};

} // namespace vantor
