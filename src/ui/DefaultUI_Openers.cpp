// The menu openers the footer and the floor call. The menus live in a layer above this
// one and register how they open when it starts; until then a call is only logged.
#include <array>

#include "engine/Log.h"
#include "ui/DefaultUI.h"

namespace {

std::array<Utilities::VoidDelegate, 4>& Openers() {
    static std::array<Utilities::VoidDelegate, 4> openers;
    return openers;
}

void Open(DefaultUI::MenuKind kind, const char* name) {
    const auto& opener = Openers()[std::size_t(kind)];
    if (opener) opener();
    else engine::Log::Info(std::string("No menu registered for ") + name);
}

}  // namespace

void DefaultUI::SetMenuOpener(MenuKind kind, Utilities::VoidDelegate opener) { Openers()[std::size_t(kind)] = std::move(opener); }

void DefaultUI::ShowCustomer() { Open(MenuKind::Customer, "the customer list"); }
void DefaultUI::ShowProductMenu() { Open(MenuKind::ProductMenu, "the product menu"); }
void DefaultUI::ShowItems() { Open(MenuKind::Items, "the item shop"); }
void DefaultUI::ShowShop() { Open(MenuKind::Shop, "the shop remodel"); }
