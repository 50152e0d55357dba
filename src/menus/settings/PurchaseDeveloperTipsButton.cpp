/*
 * Starts a store purchase at a click and shows a notification with its result. The button is busy
 * from the click until the answer, which keeps a second purchase from starting meanwhile.
 */
#include "menus/settings/PurchaseDeveloperTipsButton.h"

#include "core/localization/LanguageManager.h"
#include "engine/Runtime.h"
#include "platform/services/StorePurchaseService.h"
#include "ui/common/UI_PC_NotificationWindow.h"

namespace vantor {
namespace {

constexpr std::string_view PRODUCT_ID = "support_dev";
constexpr std::string_view SUCCESS_LOCALIZATION_KEY = "support_dev_thank_you";
constexpr std::string_view FAILURE_LOCALIZATION_KEY = "failed_purchase";

} // namespace

void PurchaseDeveloperTipsButton::onStart()
{
    service<StorePurchaseService>().Initialize();
    object().require<UiItem>().onClick.add(this, &PurchaseDeveloperTipsButton::onPurchaseClicked);
}

void PurchaseDeveloperTipsButton::onPurchaseClicked()
{
    if (isPurchaseInProgress)
        return;
    // Set before the purchase is asked for, so that an answer which came at once would still find
    // the busy state to clear.
    setBusyState(true);
    const auto answered = [this](const PurchaseResult& result) {
        setBusyState(false);
        // Every status other than Success gets the same failure text.
        const bool isSuccess = result.status == PurchaseStatus::Success;
        UI_PC_NotificationWindow::Show(localize(isSuccess ? SUCCESS_LOCALIZATION_KEY : FAILURE_LOCALIZATION_KEY));
    };
    service<StorePurchaseService>().BuyProduct(PRODUCT_ID, Handler<const PurchaseResult&>(this, answered));
}

// The flag and the button change together: the flag stops the handler, and the button stops taking
// clicks.
void PurchaseDeveloperTipsButton::setBusyState(bool isBusy)
{
    isPurchaseInProgress = isBusy;
    object().require<UiItem>().setClickable(!isBusy);
}

} // namespace vantor
