#pragma once

#include <deque>
#include <string>

namespace vantor {

/// What the player must hear of although no window of his asked: a save that could not be written, rules of his that
/// were set aside. Any layer tells; the interface's `NoticeBoard` shows each in the notice window, one at a time, in
/// whichever scene has a board, until he answers it.
class PlayerNotices {
public:
    static PlayerNotices& get();

    /// Text in the player's language. The same text waiting already is not told twice.
    void tell(std::string text);
    /// The oldest notice that the player has not yet answered; empty when there is none.
    const std::string& next() const;
    /// Once he has answered it. A notice whose scene ended before that is shown again in the next.
    void answered(const std::string& text);

private:
    std::deque<std::string> waiting;
};

} // namespace vantor
