#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

class Label;
class ProgressBar;
class Sprite;

/// The bag's page of skills, where skill points are spent.
/// Each skill has a row, named like the skill, with the children "value" and "plus".
class UI_PC_CharacterSpecifications final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override { hideDescription(); }

    void refresh();
    void refreshName();
    void spendPoint(std::string_view skill);
    void showDescription(std::string_view skill);
    void hideDescription();

    Ref<Label> characterName;
    Ref<Label> levelNum_txt;
    Ref<ProgressBar> experienceBar;
    Ref<Label> experienceText;
    Ref<Label> skillPoints_txt;
    Ref<Sprite> skillsBorder;
    Ref<GameObject> description;
    /// What the well shows while no skill is pointed at, which the description takes the place of.
    Ref<GameObject> resting;
    Ref<Label> descriptionParamOne;
    Ref<Label> descriptionParamTwo;
    Random random;
};

} // namespace vantor
