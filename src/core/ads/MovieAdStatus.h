#pragma once
// How far a movie advertisement got, as the secondary ad network reports it.
#include <cstdint>

enum class MovieAdStatus : std::int32_t {
    NotPrepared = 0,
    PrepareSuccess = 1,
    StartPlaying = 2,
    FinishedPlaying = 3,
    FailedPlaying = 4,
    AdClose = 5,
};
