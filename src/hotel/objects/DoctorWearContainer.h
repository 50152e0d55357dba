#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The preference that is "True" while the hero wears the doctor's clothes.
inline const std::string doctorWearPreference = "doctor_wear_taked";

/// The locker with the doctor's clothes.
class DoctorWearContainer final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
};

} // namespace vantor
