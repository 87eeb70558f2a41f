/*
 * Measures a page twice against the same limits: its source text before parsing, and the element
 * tree afterwards. The source scan imitates the parser with a stack of open element names, pushing
 * and popping as tags come, and adds up elements and words on the way. It stops at the first limit
 * passed and hands back the reason as the tail of a sentence, which the caller puts after its own
 * words. The tree walk needs no such imitation and reads depth and table nesting from the real
 * elements.
 */
#include "platform/web/PageBounds.h"

#include <litehtml.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace platform::web {
namespace {

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// These have no end tag to take them off the stack of open elements, so they are counted without
// being put on it.
bool IsVoid(std::string_view name) {
    return OneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                        "track", "wbr", "keygen", "basefont", "bgsound", "frame", "image"});
}

// Elements whose content the parser takes as text up to their own end tag.
bool IsRawText(std::string_view name) {
    return OneOf(name, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}

bool IsFormatting(std::string_view name) {
    return OneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"});
}

bool ClosesParagraph(std::string_view name) {
    return OneOf(name, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div", "dl",
                        "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
                        "header", "hgroup", "hr", "main", "menu", "nav", "ol", "p", "pre", "section", "summary",
                        "table", "ul", "li", "dd", "dt", "plaintext", "listing"});
}

// The start of a tag that implicitly ends an open one of `ends`, unless one of `bounds` is
// nearer.
struct ImplicitEnd {
    std::vector<std::string_view> ends;
    std::vector<std::string_view> bounds;
};

// The names li, dt and dd are in ClosesParagraph's list as well, so their own rules have to be
// tested before it.
std::optional<ImplicitEnd> ImplicitEndOf(std::string_view name) {
    if (name == "li") return ImplicitEnd{{"li"}, {"ul", "ol", "table"}};
    if (name == "dt" || name == "dd") return ImplicitEnd{{"dt", "dd"}, {"dl", "table"}};
    if (name == "td" || name == "th") return ImplicitEnd{{"td", "th"}, {"tr", "table"}};
    if (name == "tr") return ImplicitEnd{{"tr"}, {"table"}};
    if (name == "thead" || name == "tbody" || name == "tfoot") return ImplicitEnd{{"thead", "tbody", "tfoot"}, {"table"}};
    if (name == "option" || name == "optgroup") return ImplicitEnd{{"option"}, {"select"}};
    if (ClosesParagraph(name)) return ImplicitEnd{{"p"}, {"table", "td", "th", "caption", "button"}};
    return std::nullopt;
}

std::string NestedTooDeep(const PageLimits& limits) {
    return "its elements nest more than " + std::to_string(limits.depth) + " deep";
}
std::string TablesTooDeep(const PageLimits& limits) {
    return "its tables nest more than " + std::to_string(limits.tables) + " deep";
}
std::string TooMany(const PageLimits& limits) {
    return "it has more than " + std::to_string(limits.elements) + " elements and pieces of text";
}

// Goes through the source once, with at_ as the reading position. open_ is the stack of open
// elements, outermost first; reopen_ holds formatting elements waiting for the next content; a
// non-empty why_ ends the scan. The text and the limits are referred to, not copied, so both must
// outlive the scan.
class SourceScan {
public:
    SourceScan(std::string_view html, const PageLimits& limits) : html_(html), limits_(limits) {}

    std::string Run() {
        while (at_ < html_.size() && why_.empty()) {
            // When a '<' opens no tag, Tag answers false without moving at_, and Text takes that
            // character as text. So each pass either moves forward or sets why_, and the loop
            // ends.
            if (html_[at_] == '<' && Tag()) continue;
            Text();
        }
        return why_;
    }

private:
    static std::string Lower(std::string_view text) {
        std::string out(text);
        for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }

    std::string Name(std::size_t& at) const {
        const std::size_t start = at;
        while (at < html_.size() && !std::isspace(static_cast<unsigned char>(html_[at])) && html_[at] != '/' &&
               html_[at] != '>')
            ++at;
        return Lower(html_.substr(start, at - start));
    }

    // Past the tag's closing '>', minding quoted attribute values; answers whether it
    // ended in "/>".
    bool SkipAttributes() {
        char quote = 0;
        bool slash = false;
        for (; at_ < html_.size(); ++at_) {
            const char c = html_[at_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                ++at_;
                return slash;
            }
            if (!std::isspace(static_cast<unsigned char>(c))) slash = c == '/';
        }
        return slash;
    }

    void SkipPast(std::string_view end) {
        const auto found = html_.find(end, at_);
        at_ = found == std::string_view::npos ? html_.size() : found + end.size();
    }

    void SkipRawText(const std::string& name) {
        const std::string end = "</" + name;
        while (at_ < html_.size()) {
            const auto found = html_.find("</", at_);
            if (found == std::string_view::npos) {
                at_ = html_.size();
                return;
            }
            // Moves on before comparing, so that a different end tag inside the raw text, such as
            // one in a script's string, is passed over and the search goes on behind it.
            at_ = found + 2;
            if (Lower(html_.substr(found, end.size())) == end) {
                SkipPast(">");
                return;
            }
        }
    }

    void Count(int pieces) {
        elements_ += pieces;
        if (elements_ > limits_.elements) why_ = TooMany(limits_);
    }

    // An element counts itself in the depth: with a limit of 128, the 128th open element is
    // accepted and the 129th refused. If several limits are passed at once, the last one tested
    // here gives the reason.
    void Open(const std::string& name) {
        open_.push_back(name);
        Count(1);
        if (int(open_.size()) > limits_.depth) why_ = NestedTooDeep(limits_);
        if (name == "table" && int(std::count(open_.begin(), open_.end(), "table")) > limits_.tables)
            why_ = TablesTooDeep(limits_);
    }

    // The formatting elements an end tag closed on the way are opened again before the
    // next content, as the parser does.
    void Reopen() {
        // The waiting names are moved into a temporary list, which the loop keeps alive. Each one
        // opened again counts as a new element. Take p, b, i, a word, a second p and another word:
        // the first five make 1 + 1 + 1 + 2 = 5, the second p makes 6, b and i again 8, and the
        // last word 10.
        for (const std::string& name : std::vector<std::string>(std::move(reopen_))) {
            if (!why_.empty()) return;
            Open(name);
        }
        reopen_.clear();
    }

    // Ends the open element at index and everything inside it.
    void EndFrom(std::size_t index, bool keepFormatting) {
        // Starts after index because the element at index is the one really ending. With b and i
        // open, the end of b puts i in reopen_ but not b.
        for (std::size_t i = index + 1; i < open_.size(); ++i)
            if (keepFormatting && IsFormatting(open_[i])) reopen_.push_back(open_[i]);
        open_.resize(index);
    }

    std::optional<std::size_t> Nearest(const std::vector<std::string_view>& names,
                                       const std::vector<std::string_view>& bounds = {}) const {
        const auto in = [](const std::string& name, const std::vector<std::string_view>& list) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        // Goes from the innermost element outwards, so a bound met first hides whatever lies
        // outside it. With ul, li, ul open, a new li meets the inner ul first and the outer li
        // stays open.
        for (std::size_t i = open_.size(); i-- > 0;) {
            if (in(open_[i], names)) return i;
            if (in(open_[i], bounds)) return std::nullopt;
        }
        return std::nullopt;
    }

    bool Tag() {
        const std::string_view rest = html_.substr(at_);
        // Tested before the plain "<!" below, which a comment also starts with: a comment may
        // contain '>' and ends only at its own mark.
        if (rest.starts_with("<!--")) {
            at_ += 4;
            SkipPast("-->");
            return true;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            SkipPast(">");
            return true;
        }
        const bool end = rest.starts_with("</");
        std::size_t at = at_ + (end ? 2 : 1);
        if (at >= html_.size() || !std::isalpha(static_cast<unsigned char>(html_[at]))) return false;
        const std::string name = Name(at);
        at_ = at;
        const bool selfClosed = SkipAttributes();
        if (end) {
            if (const auto index = Nearest({name})) {
                EndFrom(*index, true);
            } else if (IsFormatting(name)) {
                // The element may already have been closed by an enclosing one and be waiting in
                // reopen_. After p, b, a word, the end of p and the end of b, it is taken off the
                // list here, or the next text would open b again. The latest match goes first;
                // next and base turn the reverse iterator into a forward one to the same entry.
                const auto it = std::find(reopen_.rbegin(), reopen_.rend(), name);
                if (it != reopen_.rend()) reopen_.erase(std::next(it).base());
            }
            return true;
        }
        // Blocks end what they implicitly end; other tags, like text, first open again the
        // formatting elements an end tag closed on the way.
        if (const auto implicit = ImplicitEndOf(name)) {
            if (const auto index = Nearest(implicit->ends, implicit->bounds)) EndFrom(*index, true);
        } else {
            Reopen();
        }
        if (IsVoid(name) || selfClosed) {
            Count(1);
        } else if (IsRawText(name)) {
            Count(1);
            SkipRawText(name);
        } else {
            Open(name);
        }
        return true;
    }

    // A text's words are pieces of the layout, and so are the blanks between them. The first
    // character is text even when it is a '<' that opens no tag.
    void Text() {
        bool word = false;
        do {
            const bool blank = std::isspace(static_cast<unsigned char>(html_[at_]));
            // Only the first character of a word gets in here, and it counts 2, for the word and a
            // blank: "to be" makes 4.
            if (!blank && !word) {
                Reopen();
                Count(2);
                if (!why_.empty()) return;
            }
            word = !blank;
            ++at_;
        } while (at_ < html_.size() && html_[at_] != '<');
    }

    std::string_view html_;
    const PageLimits& limits_;
    std::size_t at_ = 0;
    std::vector<std::string> open_;
    std::vector<std::string> reopen_;
    int elements_ = 0;
    std::string why_;
};

}  // namespace

std::string SourcePastLimits(std::string_view html, const PageLimits& limits) {
    // The size is compared first, as it needs no scan and keeps the scan's own work within bounds.
    if (html.size() > limits.bytes) return "it is larger than " + std::to_string(limits.bytes) + " bytes";
    return SourceScan(html, limits).Run();
}

std::string TreePastLimits(const std::shared_ptr<litehtml::element>& root, const PageLimits& limits) {
    if (!root) return "";
    struct Visit {
        litehtml::element* element;
        int depth;
        int tables;
    };
    // An explicit list of pending visits replaces recursion, so a very deep tree cannot exhaust
    // the call stack while it is being checked. The bare pointers hold because the tree owns its
    // elements and root keeps the tree alive.
    std::vector<Visit> pending{{root.get(), 1, 0}};
    int elements = 0;
    while (!pending.empty()) {
        Visit visit = pending.back();
        pending.pop_back();
        if (++elements > limits.elements) return TooMany(limits);
        if (visit.depth > limits.depth) return NestedTooDeep(limits);
        const char* tag = visit.element->get_tagName();
        // Raises the count in this visit's own copy, which its children then inherit. Two tables
        // side by side therefore each count 1, and a table inside one of them counts 2.
        if (tag && std::string_view(tag) == "table" && ++visit.tables > limits.tables) return TablesTooDeep(limits);
        const int children = int(visit.element->get_children_count());
        for (int i = 0; i < children; ++i)
            if (auto child = visit.element->get_child(i)) pending.push_back({child.get(), visit.depth + 1, visit.tables});
    }
    return "";
}

}  // namespace platform::web
