#pragma once
// One day of the weekly login-bonus cycle as its cell shows it.
#include <cstdint>

struct LoginBonusData {
    enum class Type : std::int32_t {
        EventTicket = 0,   // one event ticket
        Diamond = 1,       // one Dia
    };

    std::int32_t day = 1;     // 1-7
    bool isGet = false;       // collected on an earlier day of this cycle
    Type type = Type::EventTicket;
    bool isCurrent = false;   // today's cell
};
