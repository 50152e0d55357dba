#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The script of the empty scenes between two others: frees what the last one used, then loads the next.
class LoaderOfScenes final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;

    std::string sceneName;
};

} // namespace vantor
