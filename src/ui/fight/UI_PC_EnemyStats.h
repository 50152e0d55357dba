#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace vantor {

class BaseEnemy;

/// A monster's face and health. Clicking the face is clicking the monster.
class UI_PC_EnemyStats final : public Component {
public:
    void configurate(BaseEnemy& enemy);

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void update() override;

    Ref<ProgressBar> healthBar;
    Ref<Label> healthText;
    Ref<Label> nameText;
    Ref<Sprite> avatar;
    Ref<BaseEnemy> targetEnemy;
};

} // namespace vantor
