#pragma once

#include "core/db/DbObject.h"
#include "engine/time/Random.h"

#include <map>

namespace vantor {

/// The tuning of the generated hotel: its variables, its floor categories and the weighted picks within them.
class RandomGenerationAssistant {
public:
    RandomGenerationAssistant();
    static RandomGenerationAssistant& getI();

    /// "" when there is no such variable.
    std::string getRandomGenerationVar(std::string_view name) const;
    /// The variable as a number; a GameError when there is none.
    float number(std::string_view name) const;

    /// "" for a floor in no category.
    std::string categoryNameByFloorID(int floor) const;
    const std::vector<DbObject>& categoriesDataList() const { return categories; }

    /// A record of "enemies", "weapon", "food", "medical", "material" or "others", by the category's weights.
    /// The VIP card and the pieces of the photo do not come up while the hero has them.
    const DbObject& getRandomItemFromCategory(std::string_view key, std::string_view category);
    bool checkItemSizeForContainer(std::string_view identity, std::string_view container) const;
    Random rnd; ///< The weighted picks; a test loads them.

private:
    const DbObject& draw(const std::vector<DbObject>& records, std::string_view category);

    std::map<std::string, std::vector<DbObject>, std::less<>> weightTables;
    std::vector<DbObject> categories;
};

} // namespace vantor
