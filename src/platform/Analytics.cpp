/*
 * Holds the one analytics service in use and implements the default, which writes a log line for
 * each event and then stores the event through Record. All three send methods share that list and
 * its limit.
 */
#include "platform/Analytics.h"

#include "engine/Log.h"

namespace platform {
namespace {

std::unique_ptr<Analytics>& Service() {
    static std::unique_ptr<Analytics> service = std::make_unique<RecordingAnalytics>();
    return service;
}

// Gives " name=value" for each entry, so level 5 reads " level=5". Strings are added as they are;
// std::to_string prints a double with six decimals, 1.5 as 1.500000.
std::string Describe(const std::vector<AnalyticsValue>& values) {
    std::string text;
    for (const auto& value : values) {
        text += ' ' + value.name + '=';
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += v;
                else text += std::to_string(v);
            },
            value.value);
    }
    return text;
}

}  // namespace

void RecordingAnalytics::SendCustomEvent(const CustomEvent& event) {
    engine::Log::Info("[Analytics] " + event.name + Describe(event.values));
    Record(event);
}

void RecordingAnalytics::SendPurchase(const PurchaseEvent& event) {
    engine::Log::Info("[Analytics] purchase " + event.itemId + " " + std::to_string(event.price) + " " +
                    event.currencyCode + (event.success ? " ok" : " failed"));
    Record(event);
}

void RecordingAnalytics::SendContentView(const ContentViewEvent& event) {
    engine::Log::Info("[Analytics] content view " + event.contentName + " " + event.contentType + " " + event.contentId);
    Record(event);
}

void RecordingAnalytics::Record(AnalyticsEvent event) {
    // At the limit the oldest event goes first: the 1001st pushes out the 1st, and the order stays
    // oldest to newest.
    if (events_.size() >= kKept) events_.erase(events_.begin());
    events_.push_back(std::move(event));
}

Analytics& CurrentAnalytics() { return *Service(); }

void SetAnalytics(std::unique_ptr<Analytics> service) {
    Service() = service ? std::move(service) : std::make_unique<RecordingAnalytics>();
}

// The pointer belongs to the service and is dangling once SetAnalytics replaces it.
RecordingAnalytics* RecordedAnalytics() { return dynamic_cast<RecordingAnalytics*>(Service().get()); }

}  // namespace platform
