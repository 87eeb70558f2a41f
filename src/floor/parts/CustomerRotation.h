#pragma once
// Who sits at the table, how they came, and the change under way: the busy flag that stops
// the floor's clock while a customer changes (or a panel holds the floor).
#include <cstdint>

namespace Tabula {
struct CustomersRow;
}

namespace shopfloor {

enum class CustomerMode : std::int32_t { Normal = 0, Event_Ticket = 1, Event_Dia = 2, Event_Timer = 3 };

class CustomerRotation {
public:
    const Tabula::CustomersRow* Seated() const { return seated_; }
    void Seat(const Tabula::CustomersRow* customer) { seated_ = customer; }
    // The customer of the change under way, or of the last one.
    const Tabula::CustomersRow* Leaving() const { return leaving_; }
    CustomerMode Mode() const { return mode_; }

    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }
    // An event customer is being seated: its orders cannot be collected yet.
    bool IsEventWait() const { return eventWait_; }
    void SetEventWait(bool wait) { eventWait_ = wait; }

    // A change begins: the floor is busy and the next customer is picked now (forced, when
    // given); the serial tells this change's answers from an earlier one's.
    int Begin(CustomerMode mode, const Tabula::CustomersRow* forced);
    bool IsCurrent(int serial) const { return serial == serial_; }

    // The movie offer of this change: asked, answered once, and whether its video plays.
    int AskOffer();
    bool TakeOfferAnswer(int serial);
    void OfferPlaying(int serial) {
        if (IsCurrent(serial)) offerPlaying_ = true;
    }
    bool IsOfferPlaying() const { return offerPlaying_; }

private:
    const Tabula::CustomersRow* seated_ = nullptr;
    const Tabula::CustomersRow* leaving_ = nullptr;
    CustomerMode mode_ = CustomerMode::Normal;
    bool busy_ = false;
    bool eventWait_ = false;
    int serial_ = 0;
    bool offerAnswered_ = false;
    bool offerPlaying_ = false;
};

}  // namespace shopfloor
