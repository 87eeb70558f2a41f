#pragma once
// The analytics service the game reports to: custom events with named values, purchases and
// finished content views. This desktop build has no analytics back end: the default service
// keeps the latest events in a list (tests read it) and writes each to the log. A real back
// end replaces it with SetAnalytics.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsValue {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

struct CustomEvent {
    std::string name;
    std::vector<AnalyticsValue> values;
};

struct PurchaseEvent {
    double price = 0.0;
    std::string currencyCode;
    bool success = false;
    std::string itemName;
    std::string itemType;
    std::string itemId;
    std::vector<AnalyticsValue> customValues;
};

struct ContentViewEvent {
    std::string contentName;
    std::string contentType;
    std::string contentId;
};

using AnalyticsEvent = std::variant<CustomEvent, PurchaseEvent, ContentViewEvent>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SendCustomEvent(const CustomEvent& event) = 0;
    virtual void SendPurchase(const PurchaseEvent& event) = 0;
    virtual void SendContentView(const ContentViewEvent& event) = 0;
};

// The default service: records and logs.
class RecordingAnalytics final : public Analytics {
public:
    void SendCustomEvent(const CustomEvent& event) override;
    void SendPurchase(const PurchaseEvent& event) override;
    void SendContentView(const ContentViewEvent& event) override;

    // The most recent events, at most kKept: a long session must not grow without end.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    static constexpr std::size_t kKept = 1000;

private:
    void Record(AnalyticsEvent event);
    std::vector<AnalyticsEvent> events_;
};

// The service in use; a RecordingAnalytics until one is set.
Analytics& CurrentAnalytics();
// Replaces the service; nullptr goes back to a fresh recording one.
void SetAnalytics(std::unique_ptr<Analytics> service);
// The recording service when it is the one in use, else nullptr (for tests).
RecordingAnalytics* RecordedAnalytics();

}  // namespace platform
