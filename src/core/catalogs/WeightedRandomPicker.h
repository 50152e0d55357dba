#pragma once

#include "engine/time/Random.h"

#include <algorithm>
#include <functional>
#include <vector>

/// Choices by whole weights. An item that weighs 0 or less is never picked.
namespace vantor::WeightedRandomPicker {

/// -1 when there is nothing to pick.
template <typename T, typename WeightResolver>
int PickIndexByWeight(const std::vector<T>& items, WeightResolver weightOf, Random& random)
{
    std::vector<int> runningSums;
    int total = 0;
    for (const T& item : items) {
        total += std::max(0, std::invoke(weightOf, item));
        runningSums.push_back(total);
    }
    if (total == 0)
        return -1;
    return static_cast<int>(std::ranges::upper_bound(runningSums, random.next(total)) - runningSums.begin());
}

/// Up to `count` different items, in the order drawn.
template <typename T, typename WeightResolver>
std::vector<T> PickUniqueByWeight(std::vector<T> items, int count, WeightResolver weightOf, Random& random)
{
    std::vector<T> picked;
    while (std::ssize(picked) < count) {
        const int index = PickIndexByWeight(items, weightOf, random);
        if (index < 0)
            break;
        picked.push_back(std::move(items[static_cast<size_t>(index)]));
        items.erase(items.begin() + index);
    }
    return picked;
}

} // namespace vantor::WeightedRandomPicker
