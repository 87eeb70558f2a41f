#include "core/save/TableData.h"

#include "core/Utilities/ExtendObject.h"
#include "tables/sheets/Customers.h"

void TableData::ResetCustomer(const Tabula::CustomersRow& customer) {
    CustomerID = customer._CustomerID;
    TableItems.clear();
    ProductCallTimeCount = Utilities::ExtendObject::ProductCallTime(customer);
    CustomerChangeTimeCount = Utilities::ExtendObject::CustomerChangeTime(customer);
}

const Tabula::CustomersRow* TableData::CustomerData() const {
    return Tabula::Customers::Instance().Find(CustomerID);
}
