/*
 * Picks the next customer for the table and numbers each change and offer, so that a late answer
 * can be told from a current one. Begin seats the pick at once and keeps the previous customer as
 * the leaving one.
 */
#include "floor/parts/CustomerRotation.h"

#include <vector>

#include "core/SystemManager.h"
#include "floor/UniformPick.h"
#include "tables/sheets/Customers.h"

namespace shopfloor {

int CustomerRotation::Begin(CustomerMode mode, const Tabula::CustomersRow* forced) {
    leaving_ = seated_;
    mode_ = mode;
    busy_ = true;
    ++serial_;

    // An event call brings one of the event customers; a normal change another of the
    // customers the player has, the one leaving only when there is no other.
    const Tabula::CustomersRow* next = nullptr;
    if (mode != CustomerMode::Normal) {
        std::vector<const Tabula::CustomersRow*> events;
        for (const auto& row : Tabula::Customers::Instance().Rows)
            if (row._MustLevel == 0) events.push_back(&row);
        next = UniformPick(events);
    } else {
        const auto available = SystemManager::SaveData().AppearanceCustomers();
        if (available.size() < 2) {
            next = available.empty() ? leaving_ : available.front();
        } else {
            std::vector<const Tabula::CustomersRow*> others;
            for (const auto* row : available)
                if (!leaving_ || row->_CustomerID != leaving_->_CustomerID) others.push_back(row);
            // With customers 1 and 2 available and 1 leaving, others holds only 2, so 2 is certain
            // to be picked.
            next = UniformPick(others.empty() ? available : others);
        }
    }
    if (forced) next = forced;
    // With no candidate and none forced, the seated customer stays.
    if (next) seated_ = next;
    return serial_;
}

int CustomerRotation::AskOffer() {
    offerAnswered_ = false;
    offerPlaying_ = false;
    // This also outdates the serial that Begin returned; only the newest serial is current.
    return ++serial_;
}

bool CustomerRotation::TakeOfferAnswer(int serial) {
    if (!IsCurrent(serial) || offerAnswered_) return false;
    offerAnswered_ = true;
    return true;
}

}  // namespace shopfloor
