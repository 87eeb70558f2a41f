// The information document as the start-up reads it: the reply a server (or anything in
// between) sends is parsed, and a document that reads gives the page address the panel opens.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "core/net/DocumentAddress.h"
#include "platform/web/PageAddress.h"
#include "ui/info/InformationDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ui::info::LogExcerpt(text);
    std::string why;
    const auto document = ui::info::ParseInformationDocument(text, &why);
    if (!document) {
        fuzz::Require(!why.empty(), "a refused document says why");
        return 0;
    }
    fuzz::Require(!document->url.empty(), "a document that reads names a page");
    for (const char* address : {"file:///opt/salvora2/content/web/info_aoveth/information.json?ts=1",
                                "https://www.orvell.example/info_aoveth/information.json?ts=1"}) {
        const std::string page = ui::info::PageAddress(address, document->url, "261229030405");
        fuzz::Require(page.find("http://") == std::string::npos, "the page address is raised to https");
        // Beside its document only when it stays in the document's folder.
        if (WWWKit::StaysBesideDocument(document->url)) {
            const std::string_view folder(address, std::string_view(address).rfind('/') + 1);
            fuzz::Require(page.starts_with(folder), "a page beside the document is in its folder");
        }
    }
    return 0;
}
