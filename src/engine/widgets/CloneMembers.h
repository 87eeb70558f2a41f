#pragma once
// How a component lists what its copy takes (Instantiate, see engine/widgets/Clone.h): once,
// in a static CloneMembers() that returns a tuple naming every data member the class adds, in
// the order the copy sets them; clone::Base<B>() stands for the members of a base B, from B's
// own list.
//
//   class Scrollbar : public Component, public Cloneable<Scrollbar> {
//   public:
//       WeakRef<GameObject> handleRect;
//       float value = 1;
//       static constexpr auto CloneMembers() {
//           return std::tuple{clone::Link(&Scrollbar::handleRect), clone::Copy(&Scrollbar::value)};
//       }
//   };
//
// The kinds of member:
//   Copy    a value copied as it is (a listener list too: the copy calls the same listeners)
//   Link    a pointer or WeakRef into the tree: copied, then pointed at the copy's counterpart
//           when what it names lies inside the copied subtree (else it stays as it was)
//   Set     a value handed to the copy's own setter, which keeps the class's bookkeeping
//   Join    a group the copy joins, once every reference is fixed, when the group was copied too
//   Custom  state that a member function of the copy takes over from the original; it stands
//           for the members named with it
//   Skip    left out on purpose: a cache, the state of the moment, wiring each copy makes itself
// The copy and the reference fix-up walk the same list, and the tests check that a list names
// every member of its class (tests/support/CloneProbe.h).
#include <tuple>
#include <type_traits>

namespace engine::clone {

enum class Kind { Copy, Link, Set, Join, Custom, Skip };

template <Kind K, class Owner, class T>
struct MemberOf {
    static constexpr Kind kind = K;
    T Owner::*member;
};

template <Kind K, class Owner, class T, class Setter>
struct SetterOf {
    static constexpr Kind kind = K;
    T Owner::*member;
    Setter setter;
};

template <class Owner, class Function, class... Members>
struct CustomOf {
    static constexpr Kind kind = Kind::Custom;
    Function copy;  // (copy.*copy)(original)
    std::tuple<Members Owner::*...> members;
};

template <class B>
struct BaseOf {
    using type = B;
};

template <class Owner, class T>
constexpr MemberOf<Kind::Copy, Owner, T> Copy(T Owner::*member) {
    return {member};
}
template <class Owner, class T>
constexpr MemberOf<Kind::Link, Owner, T> Link(T Owner::*member) {
    return {member};
}
template <class Owner, class T, class Setter>
constexpr SetterOf<Kind::Set, Owner, T, Setter> Set(T Owner::*member, Setter setter) {
    return {member, setter};
}
template <class Owner, class T, class Setter>
constexpr SetterOf<Kind::Join, Owner, T, Setter> Join(T Owner::*member, Setter setter) {
    return {member, setter};
}
template <class Function, class Owner, class... Members>
constexpr CustomOf<Owner, Function, Members...> Custom(Function copy, Members Owner::*... members) {
    return {copy, {members...}};
}
template <class Owner, class T>
constexpr MemberOf<Kind::Skip, Owner, T> Skip(T Owner::*member) {
    return {member};
}
template <class B>
constexpr BaseOf<B> Base() {
    return {};
}

template <class T>
concept Listed = requires { T::CloneMembers(); };

template <class T>
inline constexpr bool kIsBase = false;
template <class B>
inline constexpr bool kIsBase<BaseOf<B>> = true;

// Calls visit with every entry of T's list, a base's entries in place of its Base entry.
template <Listed T, class Visit>
constexpr void ForEachMember(Visit&& visit) {
    std::apply(
        [&](const auto&... entry) {
            (
                [&](const auto& one) {
                    using Entry = std::remove_cvref_t<decltype(one)>;
                    if constexpr (kIsBase<Entry>) ForEachMember<typename Entry::type>(visit);
                    else visit(one);
                }(entry),
                ...);
        },
        T::CloneMembers());
}

}  // namespace engine::clone
