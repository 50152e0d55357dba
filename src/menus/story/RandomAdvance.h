#pragma once

#include "core/localization/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/time/Random.h"

namespace vantor {

/// Shows one piece of advice in the Label on its object.
class RandomAdvance final : public Component {
public:
    void describe(Fields& fields) override { fields("adviceList", adviceList); }

private:
    void onStart() override
    {
        if (!adviceList.empty())
            object().require<Label>().text = localize("Advice") + ": " + localize("Advice: " + rnd.pick(adviceList));
    }

    std::vector<std::string> adviceList;
    Random rnd;
};

} // namespace vantor
