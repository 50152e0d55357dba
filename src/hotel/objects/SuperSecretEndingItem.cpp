/*
 * On "floor_-7" a click ends the run with "end_4" and resets the doctor's clothes preference;
 * elsewhere it does nothing.
 */
#include "hotel/objects/SuperSecretEndingItem.h"

#include "engine/Runtime.h"
#include "hotel/hero/Character.h"
#include "hotel/objects/DoctorWearContainer.h"
#include "hotel/objects/Ending.h"

namespace vantor {

void SuperSecretEndingItem::action()
{
    if (hero().model().floorName() != "floor_-7")
        return;
    endRun("end_4");
    preferences().setString(doctorWearPreference, "False");
}

} // namespace vantor
