/*
 * Queues notices for the player, oldest first, without empty texts or duplicates.
 */
#include "core/services/PlayerNotices.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace vantor {

PlayerNotices& PlayerNotices::get()
{
    return service<PlayerNotices>();
}

void PlayerNotices::tell(std::string text)
{
    if (text.empty() || std::ranges::find(waiting, text) != waiting.end())
        return;
    waiting.push_back(std::move(text));
}

const std::string& PlayerNotices::next() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return waiting.empty() ? none : waiting.front();
}

// Removes by text, wherever it stands; an unknown text changes nothing.
void PlayerNotices::answered(const std::string& text)
{
    if (auto found = std::ranges::find(waiting, text); found != waiting.end())
        waiting.erase(found);
}

} // namespace vantor
