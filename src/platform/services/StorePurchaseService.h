#pragma once

#include <functional>
#include <string>

namespace vantor {

enum class PurchaseStatus { Success, Failed, Unavailable, Cancelled };

struct PurchaseResult {
    PurchaseStatus status = PurchaseStatus::Unavailable;
    std::string message;
};

/// The platform's store. The desktop has none, which is what this base answers; a platform with one overrides it.
class StorePurchaseService {
public:
    using Answer = std::function<void(const PurchaseResult&)>;

    virtual ~StorePurchaseService() = default;

    virtual void Initialize() {}
    /// Buys a consumable product. Answers exactly once.
    virtual void BuyProduct(std::string_view /*productId*/, const Answer& answer)
    {
        answer({PurchaseStatus::Unavailable, "There is no store on this platform."});
    }
};

} // namespace vantor
