// The JSON documents fetched from the web (the information document, the cross-promotion
// list, the banner list): any reply a server or a meddler in between can send must either
// read or be refused, and what reads is walked the way those screens walk it.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "FuzzSupport.h"
#include "core/Json/JsonValue.h"

namespace {

const Json::Value* MemberNamed(const Json::Value& object, std::string_view name) {
    if (object.kind != Json::Value::Kind::Object) return nullptr;
    for (const auto& member : object.members)
        if (member.name == name) return &member.value;
    return nullptr;
}

bool IsText(const Json::Value* value, std::string_view text) {
    return value && value->kind == Json::Value::Kind::String && value->text == text;
}

// Touches the members a screen reads, so a reader that hands out a broken tree shows.
std::size_t ReadStrings(const Json::Value& object, std::initializer_list<std::string_view> names) {
    std::size_t length = 0;
    for (const auto name : names)
        if (const auto* value = MemberNamed(object, name); value && value->kind == Json::Value::Kind::String)
            length += value->text.size();
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = Json::Parse(text);
    if (!document) return 0;
    Json::KindName(document->kind);

    if (document->kind == Json::Value::Kind::Object) {
        // The information document.
        ReadStrings(*document, {"url", "review", "show_splash", "close"});
        // The cross-promotion list: a switch and one list per platform.
        if (IsText(MemberNamed(*document, "is_show"), "1"))
            if (const auto* list = MemberNamed(*document, "Android"); list && list->kind == Json::Value::Kind::Array)
                for (const auto& entry : list->elements) {
                    if (entry.kind != Json::Value::Kind::Object) break;
                    if (IsText(MemberNamed(entry, "is_show"), "1")) ReadStrings(entry, {"title", "icon", "url"});
                }
    } else if (document->kind == Json::Value::Kind::Array) {
        // The banner list.
        for (const auto& entry : document->elements) {
            if (entry.kind != Json::Value::Kind::Object) break;
            ReadStrings(entry, {"title", "image", "url"});
        }
    }
    return 0;
}
