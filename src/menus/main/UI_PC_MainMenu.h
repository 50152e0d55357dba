#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class UI_PreloadOverlay;

/// The main menu: prepares the store, and leads to a new game, the stored one, and the windows under "submenu".
class UI_PC_MainMenu final : public Component {
private:
    void onCreated() override;
    void onStart() override;
    void hookButtons();
    void hookWindows();
    void syncCommunityButtons();
    void showEndingCard();

    /// Shows that one window; "" shows none.
    void showWindow(std::string_view name);
    template <typename Window>
    Window& window(std::string_view name) const
    {
        return object().child("submenu").child<Window>(name);
    }

    void onNewGameButtonClicked();
    void newGame();
    void openingIsDue();
    void onContinueButtonClicked();
    void loadGameplayScene(UI_PreloadOverlay& overlay);

    bool isCanContinue = false;
};

} // namespace vantor
