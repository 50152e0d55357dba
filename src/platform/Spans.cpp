#include "platform/Spans.h"

#include <algorithm>

namespace vantor {

Spans::Spans(PixelRect part)
    : area(part)
{
}

void Spans::look(const Picture& picture, int first, int last)
{
    if (isLooked.empty()) {
        rows.resize(static_cast<size_t>(std::max(area.height, 0)));
        isLooked.assign(rows.size(), 0);
    }
    first = std::max(first, 0);
    last = std::min(last, area.height - 1);
    for (int row = first; row <= last; ++row) {
        if (isLooked[row])
            continue;
        isLooked[row] = 1;
        ++looked;
        std::vector<Span>& spans = rows[row];
        const std::uint32_t* pixels = &picture.pixels[static_cast<size_t>(area.y + row) * picture.size.width + area.x];
        for (int x = 0; x < area.width;) {
            if (pixels[x] == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < area.width && pixels[end] != 0)
                ++end;
            if (!spans.empty() && x - spans.back().last - 1 < shortestGap)
                spans.back().last = end - 1;
            else
                spans.push_back({x, end - 1});
            x = end;
        }
        for (const Span& span : spans)
            spanned += span.last - span.first + 1;
    }
}

} // namespace vantor
