#include "core/SystemManager.h"

bool SystemManager::CanInterstitalAdStart() {
    if (++InterstitalAdCounter < 5) return false;
    InterstitalAdCounter = 0;
    return true;
}
