// What a page may be before the web view lays it out: the scan of its source and the check
// of its parsed tree agree on pages within the bounds and refuse pages past them, without
// counting the implicit ends the parser takes for granted against a page.
#include <gtest/gtest.h>

#include <litehtml.h>

#include "engine/AtomicFile.h"
#include "platform/web/HtmlContainer.h"
#include "platform/web/PageBounds.h"
#include "support/EngineFixture.h"

namespace {

using platform::web::PageLimits;
using platform::web::SourcePastLimits;
using platform::web::TreePastLimits;

std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

class PageBounds : public testsupport::EngineTest {
protected:
    std::string Tree(const std::string& html) {
        auto page = litehtml::document::createFromUTF8(html.c_str(), &container, &platform::web::HtmlContainer::Context());
        return page ? TreePastLimits(page->root(), PageLimits{}) : "not read";
    }
    platform::web::HtmlContainer container{2.0f};
};

TEST_F(PageBounds, PagesWithinTheBoundsPassBothChecks) {
    const std::string generated =
        engine::ReadWholeFile(std::filesystem::path(SALVORA_BINARY_DIR) / "content/web/info_aoveth/information.html").value_or("");
    ASSERT_FALSE(generated.empty());
    const std::pair<const char*, std::string> pages[] = {
        {"the generated information page", generated},
        {"nested 100 deep", Repeat("<div>", 100) + "x" + Repeat("</div>", 100)},
        {"tables 8 deep", Repeat("<table><tr><td>", 8) + "x"},
        // Ends the parser takes for granted are not nesting.
        {"unclosed list items", "<ul>" + Repeat("<li>item ", 3000) + "</ul>"},
        {"unclosed paragraphs", Repeat("<p>text ", 3000)},
        {"unclosed cells", "<table>" + Repeat("<tr><td>a<td>b", 1500) + "</table>"},
        {"a tag in a comment, a script and an attribute",
         "<!-- <div><div> --><script>if (a < b) document.write('<div><div>')</script><p title=\"<div>\">x</p>"},
        {"a lone angle bracket", "a < b and c<d"},
    };
    for (const auto& [what, html] : pages) {
        EXPECT_EQ(SourcePastLimits(html, PageLimits{}), "") << what;
        EXPECT_EQ(Tree(html), "") << what;
    }
}

TEST_F(PageBounds, PagesPastTheBoundsAreRefusedBeforeTheyAreParsed) {
    const struct {
        const char* what;
        std::string html;
        const char* why;
    } pages[] = {
        {"20,000 nested divs", Repeat("<div>", 20000) + Repeat("</div>", 20000), "its elements nest more than 128 deep"},
        {"100,000 unclosed inline tags", Repeat("<b>", 100000), "its elements nest more than 128 deep"},
        {"nested tables", Repeat("<table><tr><td>", 9) + "x", "its tables nest more than 8 deep"},
        {"formatting opened again in every paragraph",
         "<p>" + Repeat("<b class=x>", 100) + "</p>" + Repeat("<p>text</p>", 200),
         "it has more than 20000 elements and pieces of text"},
        {"too many words", Repeat("word ", 10001), "it has more than 20000 elements and pieces of text"},
        {"too many bytes", std::string((512 << 10) + 1, ' '), "it is larger than 524288 bytes"},
    };
    for (const auto& page : pages) EXPECT_EQ(SourcePastLimits(page.html, PageLimits{}), page.why) << page.what;
}

TEST_F(PageBounds, TheParsedTreeIsCheckedToo) {
    // The parser adds html and body around the content: 127 divs are 129 deep.
    EXPECT_EQ(SourcePastLimits(Repeat("<div>", 127), PageLimits{}), "");
    EXPECT_EQ(Tree(Repeat("<div>", 127)), "its elements nest more than 128 deep");
    EXPECT_EQ(Tree(Repeat("<table><tr><td>", 9)), "its tables nest more than 8 deep");
}

}  // namespace
