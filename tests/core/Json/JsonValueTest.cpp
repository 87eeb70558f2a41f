// The parsed tree against hostile shapes: nesting beyond the cap is refused with a reason,
// and however deep a tree is, taking it apart never exhausts the stack.
#include <gtest/gtest.h>

#include <string>

#include "core/Json/JsonValue.h"

namespace {

// Reserves the full length first, so building a megabyte of text takes one allocation and no
// regrowth.
std::string Repeat(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// depth lists around one number, closed properly.
std::string NestedLists(std::size_t depth) { return Repeat("[", depth) + "1" + Repeat("]", depth); }
std::string NestedObjects(std::size_t depth) { return Repeat("{\"a\":", depth) + "1" + Repeat("}", depth); }

// The cap is tested from both sides, kMaxDepth accepted and kMaxDepth + 1 refused, for lists and
// objects alike. The huge inputs show that the refusal comes without a crash, also when brackets
// are never closed. The piece for open objects is four characters long, so megabyte / 4 copies
// again make one megabyte.
TEST(JsonParse, AcceptsNestingUpToTheCapAndRefusesDeeper) {
    const std::size_t megabyte = 1 << 20;
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"lists at the cap", NestedLists(Json::kMaxDepth), true},
        {"objects at the cap", NestedObjects(Json::kMaxDepth), true},
        {"lists one deeper", NestedLists(Json::kMaxDepth + 1), false},
        {"objects one deeper", NestedObjects(Json::kMaxDepth + 1), false},
        {"a megabyte of open brackets", Repeat("[", megabyte), false},
        {"a megabyte of open objects", Repeat("{\"\":", megabyte / 4), false},
        {"a megabyte of closed brackets", NestedLists(megabyte / 2), false},
        {"deep inside an unknown member", "{\"Foo\":" + NestedLists(megabyte / 4) + "}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto tree = Json::Parse(c.text, &error);
        EXPECT_EQ(tree.has_value(), c.accepted);
        if (!c.accepted) {
            // The number is written out, so changing kMaxDepth makes this check fail until the
            // text here is changed too.
            EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
        }
    }
}

TEST(JsonParse, KeepsMembersInTextOrderWithRepeats) {
    // A repeated name neither replaces the earlier member nor is dropped: "b" is there twice,
    // first as 1 and then as "x".
    const auto tree = Json::Parse(R"({"b":1,"a":[true,null],"b":"x"})");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->members.size(), 3u);
    EXPECT_EQ(tree->members[0].name, "b");
    EXPECT_EQ(tree->members[1].value.elements.size(), 2u);
    EXPECT_EQ(tree->members[2].value.text, "x");
}

// A destructor that called itself for each level would need a million nested calls here. Both ways
// of losing a tree are tried: leaving a scope and being assigned over.
TEST(JsonValue, TakesApartTreesOfAnyDepth) {
    const std::size_t depth = 1'000'000;
    auto build = [depth] {
        Json::Value root;
        Json::Value* at = &root;
        for (std::size_t i = 0; i < depth; ++i) {
            // Even levels are objects and odd ones lists, so taking the tree apart has to pass
            // through both kinds of child. Each container gets exactly one child, so it never
            // regrows and the pointer to that child stays good.
            if (i % 2) {
                at->kind = Json::Value::Kind::Array;
                at->elements.emplace_back();
                at = &at->elements.back();
            } else {
                at->kind = Json::Value::Kind::Object;
                at->members.push_back({"m", Json::Value{}});
                at = &at->members.back().value;
            }
        }
        return root;
    };
    { Json::Value deep = build(); }  // destroyed here
    Json::Value replaced = build();
    replaced = Json::Value{};  // the old tree goes in the assignment
    EXPECT_EQ(replaced.kind, Json::Value::Kind::Null);
    EXPECT_TRUE(replaced.elements.empty());
}

}  // namespace
