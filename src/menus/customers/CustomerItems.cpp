/*
 * Fills the customer list when the menu is shown and links its rows to the detail panel. ShowMenu
 * makes a row for each customer the save data lists as enabled; a tap comes back through the row's
 * Selected callback to CustomerSelected, which opens the detail.
 */
#include "menus/customers/CustomerItems.h"

#include "core/SystemManager.h"

void CustomerItems::ShowMenu() {
    PopupMenuBase::ShowMenu();
    engine::GameObject* list = contentsParent.Get();
    if (!list || !CustomerItemsRowPrefab) return;
    for (const Tabula::CustomersRow* customer : SystemManager::SaveData().EnableCustomers()) {
        CustomerItemsRow* row = CustomerItemsRowPrefab();
        // A maker that yields no row skips just that customer; the loop goes on with the next.
        if (!row) continue;
        engine::GameObject* node = row->gameObject();
        // Named by customer, so a script finds a customer's row.
        node->SetName("Customer_" + std::to_string(customer->_CustomerID));
        node->SetParent(list, false);
        node->transform().localScale = {1, 1};
        node->transform().anchoredPosition = {0, 0};
        row->Customer(*customer);
        row->Selected = engine::BindWeak(this, [this](const Tabula::CustomersRow& selected) { CustomerSelected(selected); });
    }
}

void CustomerItems::CustomerSelected(const Tabula::CustomersRow& customer) { ShowCustomerDetail(customer); }

void CustomerItems::ShowCustomerDetail(const Tabula::CustomersRow& customer) {
    if (CustomerDetail* detail = customerDetail.Get()) detail->ShowWhisCustomer(customer);
}
