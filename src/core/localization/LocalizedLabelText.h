#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Keeps the Label on its object showing a key's text in the player's language. Its fields are `key` and `isUppercase`.
class LocalizedLabelText : public Component {
public:
    void describe(Fields& fields) override;

    virtual void changeText(std::string_view key);
    void RefreshText();

    std::string localizationKey;
    bool isUppercase = false;

protected:
    void onEnabled() override;
    void onDisabled() override;

    virtual std::string ResolveText(std::string_view key);
    virtual void SubscribeToLanguageChanged();
    virtual void UnsubscribeFromLanguageChanged();
    /// Turns every backslash and "n" into a line break.
    virtual std::string NormalizeText(std::string text);
    virtual void OnLanguageChanged(const std::string& code);
    virtual void ApplyText(std::string text);
};

} // namespace vantor
