// The special-event check the game calls, over core/events/SpecialEvents.h.
#include "core/SystemManager.h"

SystemManager::SpecialEvent SystemManager::SpecialEventCheck(SpecialEvent checkSpecialEvent) {
    return events::Due(SaveData(), checkSpecialEvent);
}
