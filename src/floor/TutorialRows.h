#pragma once
// The rows of the open menus that the floor tutorial points at. The menus sit above the
// shop floor, so they fill this finder's slot when they are installed; unfilled, or with
// the menu closed, a lookup answers nullptr after a log line.
#include "engine/Hooks.h"
#include "engine/scene/GameObject.h"

namespace shopfloor::tutorial {

enum class Row {
    ShopItem,               // item shop, by item id
    CustomerListCustomer,   // customer list, by customer id
    ProductMenuProduct,     // product menu, by product id
    CustomerDetailProduct,  // the open customer detail's product cells, by product id
};

struct FindRow : engine::HookSlot<engine::GameObject*(Row row, int id)> {};

engine::GameObject* MenuRow(Row row, int id);

}  // namespace shopfloor::tutorial
