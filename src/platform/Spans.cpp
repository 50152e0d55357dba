/*
 * Finds the runs of nonzero pixels in rows of a picture, and merges the runs of two rows. Both
 * rows must have been through look before ofEither is called, which does not check. Merges of
 * adjacent rows are kept in one shared vector, others in a scratch one, so a later ofEither call
 * can invalidate a span returned earlier.
 */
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
            // After a span ending at column 5, a pixel at 9 leaves 3 clear columns and joins it;
            // one at 10 leaves 4 and starts anew.
            if (!spans.empty() && x - spans.back().last - 1 < shortestGap)
                spans.back().last = end - 1;
            else
                spans.push_back({x, end - 1});
            x = end;
        }
        // Counted after joining, so the clear columns taken into spans weigh in isSparse too.
        for (const Span& span : spans)
            spanned += span.last - span.first + 1;
    }
}

std::span<const Spans::Span> Spans::ofEither(int near, int far) const
{
    if (near > far)
        std::swap(near, far);
    if (near == far)
        return rows[near];
    const auto merge = [&](std::vector<Span>& into) {
        const std::vector<Span>& one = rows[near];
        const std::vector<Span>& other = rows[far];
        auto a = one.begin();
        auto b = other.begin();
        const size_t start = into.size();
        while (a != one.end() || b != other.end()) {
            const bool isOne = b == other.end() || (a != one.end() && a->first <= b->first);
            const Span next = isOne ? *a++ : *b++;
            // Spans before `start` belong to other rows and must not be extended. Touching spans
            // join: 2 to 5 and 6 to 9 become 2 to 9.
            if (into.size() > start && next.first <= into.back().last + 1)
                into.back().last = std::max(into.back().last, next.last);
            else
                into.push_back(next);
        }
    };
    if (far != near + 1) {
        eitherOfTwo.clear();
        merge(eitherOfTwo);
        return eitherOfTwo;
    }
    if (eitherOf.empty())
        eitherOf.assign(rows.size(), {-1, -1});
    auto& [begin, end] = eitherOf[static_cast<size_t>(near)];
    // Offsets are kept, not pointers, as eitherSpans may move when it grows. Two clear rows store
    // equal offsets, so they are not merged again.
    if (begin < 0) {
        begin = static_cast<std::int32_t>(eitherSpans.size());
        merge(eitherSpans);
        end = static_cast<std::int32_t>(eitherSpans.size());
    }
    return std::span<const Span>(eitherSpans).subspan(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

} // namespace vantor
