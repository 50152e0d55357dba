#pragma once

#include "engine/text/Label.h"

namespace vantor {

/// A guess at a text's length in a scroll area, from its number of characters.
struct TextPace {
    int charactersPerStep = 80;
    int lengthPerStep = 60;
};

/// Fills a label that lies in a scroll area, goes to its top, and lets the area reach its end.
void showScrollingText(Label& label, std::string text, TextPace pace = {});

} // namespace vantor
