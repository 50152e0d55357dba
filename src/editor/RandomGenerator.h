#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Label;
class RandomRulesMaker;
class Sprite;

/// The editor's preview: a room from the game's own generator, and another for each press of Space.
class RandomGenerator final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void update() override;
    void preview();
    void furnish();

    Ref<RandomRulesMaker> maker;
    Ref<Sprite> bg;
    Ref<GameObject> objects;
    Ref<GameObject> independentContainer;
    Ref<Label> failure;
    bool toShowMain = true;
};

} // namespace vantor
