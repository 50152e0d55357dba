/*
 * Reads the reward configuration from XML once, in the constructor, into one list of offers and
 * two maps of named pools. Missing or malformed text is logged and leaves all of them empty, so
 * the getters still work and return empty lists. The free functions above the constructors turn
 * XML nodes into options and items, and both getters share one lookup.
 */
#include "hotel/progression/ClaimRewardConfigManager.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "platform/Log.h"

#include <pugixml.hpp>

namespace vantor {
namespace {

RewardEffectType typeNamed(std::string_view name)
{
    // The position in this list is cast to the enum, so its order must match RewardEffectType:
    // "item" stands at index 4 and becomes the value 4. A missing type attribute reads as "" and
    // gives 0.
    constexpr std::array<std::string_view, 7> names{
        "", "hunger", "health", "experience", "item", "item_pool", "mystery_box"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? RewardEffectType::Unknown : static_cast<RewardEffectType>(found - names.begin());
}

std::vector<RewardOption> readOptions(pugi::xml_node parent, const char* element)
{
    std::vector<RewardOption> options;
    // In pugixml a missing attribute reads as "" or 0, so an incomplete option is still added. A
    // missing parent has no children and gives an empty list.
    for (const auto node : parent.children(element)) {
        options.push_back({
            .type = typeNamed(node.attribute("type").value()),
            .amount = node.attribute("amount").as_int(),
            .weight = node.attribute("weight").as_int(),
            .itemIdentity = node.attribute("item_identity").value(),
            .pool = node.attribute("pool").value(),
            .label = node.attribute("label").value(),
        });
    }
    return options;
}

std::vector<WeightedItem> readItems(pugi::xml_node pool)
{
    std::vector<WeightedItem> items;
    for (const auto node : pool.children("item")) {
        // An item without an identity is dropped, while one without a weight is kept with weight
        // 0.
        if (const std::string identity = node.attribute("identity").value(); !identity.empty())
            items.push_back({identity, node.attribute("weight").as_int()});
    }
    return items;
}

template <typename Pools>
typename Pools::mapped_type poolNamed(const Pools& pools, const std::string& name)
{
    // Returns a copy of the pool, or an empty one when the name is empty or unknown.
    const auto found = pools.find(name);
    return name.empty() || found == pools.end() ? typename Pools::mapped_type() : found->second;
}

} // namespace

// A resource that cannot be found becomes "", which the other constructor reports with a warning.
ClaimRewardConfigManager::ClaimRewardConfigManager()
    : ClaimRewardConfigManager(Resources::text("ClaimRewardConfig").value_or(""))
{
}

ClaimRewardConfigManager::ClaimRewardConfigManager(std::string_view xml)
{
    if (xml.empty()) {
        logWarning("ClaimRewardConfigManager: ClaimRewardConfig.xml is missing or empty.");
        return;
    }
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        logWarning("ClaimRewardConfigManager: ClaimRewardConfig.xml is malformed: {}.", result.description());
        return;
    }
    // A missing root is only logged: pugixml lets a null node be searched, so the loops below find
    // nothing.
    const auto root = document.child("claim_reward_config");
    if (!root)
        logWarning("ClaimRewardConfigManager: root node claim_reward_config not found.");

    offerPool = readOptions(root.child("offer_pool"), "reward");
    // A later pool with the same name replaces the earlier one. A pool without a name is stored
    // under "", which the lookup never returns.
    for (const auto pool : root.child("item_pools").children("pool"))
        itemPools[pool.attribute("name").value()] = readItems(pool);
    for (const auto pool : root.child("mystery_pools").children("pool"))
        mysteryPools[pool.attribute("name").value()] = readOptions(pool, "outcome");
}

ClaimRewardConfigManager& ClaimRewardConfigManager::getI()
{
    return service<ClaimRewardConfigManager>();
}

std::vector<WeightedItem> ClaimRewardConfigManager::GetItemPool(const std::string& name) const
{
    return poolNamed(itemPools, name);
}

std::vector<RewardOption> ClaimRewardConfigManager::GetMysteryPool(const std::string& name) const
{
    return poolNamed(mysteryPools, name);
}

} // namespace vantor
