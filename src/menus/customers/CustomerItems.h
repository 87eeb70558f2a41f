#pragma once
// The customer list: the club's regular customers, each with the products it wants, and
// the detail panel a tap on a row opens.
#include "menus/customers/CustomerDetail.h"
#include "menus/customers/CustomerItemsRow.h"
#include "ui/menus/PopupMenuBase.h"

class CustomerItems : public PopupMenuBase {
public:
    std::function<CustomerItemsRow*()> CustomerItemsRowPrefab;
    engine::WeakRef<CustomerDetail> customerDetail;

    // A fresh list from its template (not yet shown).
    static CustomerItems* Instantiate();

    ui::MenuClass menuClass() const override { return ui::MenuClass::CustomerItems; }
    void ShowMenu() override;
    void CustomerSelected(const Tabula::CustomersRow& customer);
    void ShowCustomerDetail(const Tabula::CustomersRow& customer);
};
