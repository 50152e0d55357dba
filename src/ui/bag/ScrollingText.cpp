#include "ui/bag/ScrollingText.h"

#include "engine/widgets/ScrollArea.h"

namespace vantor {

void showScrollingText(Label& label, std::string text, TextPace pace)
{
    label.text = std::move(text);
    const int guess = label.characterCount() / pace.charactersPerStep * pace.lengthPerStep;
    ScrollArea& area = *label.object().getInParents<ScrollArea>();
    // The guess knows nothing of line breaks and long words.
    area.setContentLength(std::max(static_cast<float>(guess), label.bounds().size().y));
    area.scrollTo(0);
}

} // namespace vantor
