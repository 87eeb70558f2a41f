#include "core/save/SystemData.h"

#include "engine/Random.h"
#include "engine/WallClock.h"

SystemData::SystemData() {
    SecretKey = engine::Random::NewGuid();
    DeviceID = engine::Random::NewGuid();
    CreatedDate = engine::WallClock::Now();
}
