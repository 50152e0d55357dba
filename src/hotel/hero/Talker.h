#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

/// How long a remark stays up.
constexpr float phraseSeconds = 4;

/// What the hero says. The speech bubble reads these fields when "uiTalkingTextShow" is posted.
class Talker final : public Component {
public:
    static constexpr Vec2 atHero{-1, -1};

    /// With `addPrefix`, the text is the key of a localized line.
    void talk(std::string_view text, float seconds, bool addPrefix = true, Vec2 place = atHero);
    void stop();

    std::string currentText;
    float showTime = 0;
    bool isSoundOn = true;
    bool toFollow = true;
    Vec2 specialPosition = atHero;
    Random rnd; ///< Whether a blow draws a word from him, and which; a test loads them.

private:
    std::string randomWord(std::string_view stem);
};

} // namespace vantor
