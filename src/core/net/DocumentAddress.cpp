#include "core/net/DocumentAddress.h"

#include "platform/web/PageAddress.h"

namespace WWWKit {

bool StaysBesideDocument(const std::string& reference) {
    if (reference.empty() || !platform::web::SchemeOf(reference).empty()) return false;
    const std::string path = reference.substr(0, reference.find_first_of("?#"));
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Decoded, as the file system or the server reads the step.
        const std::string step = platform::web::PercentDecode(path.substr(start, end - start));
        if (step == ".." || step.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

engine::WebAddress AddressInDocument(const engine::WebAddress& document, const std::string& reference) {
    std::string resolved = platform::web::ResolveAddress(document.url(), reference);
    if (document.source() == engine::AddressSource::Configured && StaysBesideDocument(reference))
        return engine::WebAddress::Configured(std::move(resolved));
    return engine::WebAddress::FromDocument(std::move(resolved));
}

}  // namespace WWWKit
