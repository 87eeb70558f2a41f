// sandbox-store-owned.txt as the sandbox store reads it: each order id is one purchase, a
// line that is no purchase is skipped, and what was read, written back in the store's form,
// reads again to the same purchases with nothing skipped.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/desktop/SandboxStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = platform::desktop::ReadOwnedList(text);
    std::set<std::string> orders;
    std::string written;
    for (const auto& purchase : list.purchases) {
        fuzz::Require(orders.insert(purchase.orderId).second, "each order id is one purchase");
        fuzz::Require(purchase.productId.find_first_of("\t\n\r") == std::string::npos &&
                          purchase.orderId.find_first_of("\t\n\r") == std::string::npos,
                      "a purchase is one line of two fields");
        written += purchase.productId + '\t' + purchase.orderId + '\n';
    }
    fuzz::Require((list.skipped == 0) == (list.firstSkippedLine == 0), "the first skipped line is named");
    const auto reread = platform::desktop::ReadOwnedList(written);
    fuzz::Require(reread.skipped == 0 && reread.purchases.size() == list.purchases.size(),
                  "the store's own form reads back whole");
    return 0;
}
