#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Gives the Label on its object the face drawn for the player's language, or the first one listed:
/// <LocalizationMultiTypeText fontNames="en,ja" fontsData="heading,cjk"/>.
class LocalizationMultiTypeText final : public Component {
public:
    void describe(Fields& fields) override;
    void validate() override;

    std::vector<std::string> fontNames;
    std::vector<std::string> fontsData;

private:
    void onStart() override;
    void refresh();
};

} // namespace vantor
