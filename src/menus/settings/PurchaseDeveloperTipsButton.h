#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Buys a tip for the developers, which unlocks nothing, and tells how that went.
class PurchaseDeveloperTipsButton final : public Component {
private:
    void onStart() override;
    void onPurchaseClicked();
    void setBusyState(bool isBusy);

    bool isPurchaseInProgress = false;
};

} // namespace vantor
