#pragma once

#include "core/localization/LocalizedLabelText.h"

namespace vantor {

/// The interface's localized label, which follows the game's LanguageManager.
class LocalizationText final : public LocalizedLabelText {
private:
    std::string ResolveText(std::string_view key) override;
    void SubscribeToLanguageChanged() override;
    void UnsubscribeFromLanguageChanged() override;
};

} // namespace vantor
