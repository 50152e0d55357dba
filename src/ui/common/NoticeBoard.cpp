/*
 * Asks PlayerNotices for its next text on every update and opens a window when none is showing.
 */
#include "ui/common/NoticeBoard.h"

#include "core/services/PlayerNotices.h"

namespace vantor {

void NoticeBoard::update()
{
    const std::string& text = PlayerNotices::get().next();
    if (shown || text.empty())
        return;
    UI_PC_NotificationWindow* window = UI_PC_NotificationWindow::Show(text, &object());
    if (!window)
        return;
    shown = window;
    // The text is captured by copy, since the reference may no longer hold it when OK is pressed.
    window->onOk_evnt.add(this, [this, text](UI_PC_NotificationWindow&) { PlayerNotices::get().answered(text); });
}

} // namespace vantor
