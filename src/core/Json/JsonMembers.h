#pragma once
// How a record tells the JSON mapper its members: once, in file order, as a tuple of named
// member pointers returned by a static JsonMembers(). The writer and the reader both walk
// that one list, so the order and the names cannot drift apart.
//
//     struct TableItem {
//         std::int32_t ProductID = 0;
//         std::int32_t AreaIndex = 0;
//         static constexpr auto JsonMembers() {
//             return std::tuple{Json::Member("ProductID", &TableItem::ProductID),
//                               Json::Member("AreaIndex", &TableItem::AreaIndex)};
//         }
//     };
#include <string_view>
#include <tuple>

namespace Json {

template <class Owner, class T, bool SkipWhenEmpty = false>
struct Field {
    std::string_view name;
    T Owner::*member;
    static constexpr bool skipWhenEmpty = SkipWhenEmpty;
};

template <class Owner, class T>
constexpr Field<Owner, T> Member(std::string_view name, T Owner::*member) {
    return {name, member};
}

// A list member left out of the text while it is empty, so that a record written without
// it reads the same as one written before the member existed.
template <class Owner, class T>
constexpr Field<Owner, T, true> MemberUnlessEmpty(std::string_view name, T Owner::*member) {
    return {name, member};
}

template <class T>
concept Record = requires { T::JsonMembers(); };

}  // namespace Json
