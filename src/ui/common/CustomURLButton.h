#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A button that opens a web address.
class CustomURLButton final : public Component {
public:
    std::string customUrl;

    void describe(Fields& fields) override { fields("customUrl", customUrl); }

private:
    void onCreated() override;
};

} // namespace vantor
