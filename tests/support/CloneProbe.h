#pragma once
// Checks of a component's clone list (engine/widgets/CloneMembers.h):
//
// ExpectListNamesEveryMember<T>(): every byte a T's constructor writes lies in its Component
// base, in an interface base's table pointer, or in a member its list names (Copy, Link, Set,
// Join, Custom, Skip), and no listed member leaves a gap that alignment does not explain. A
// member added to the class and forgotten in the list fails here. (A member without an
// initializer small enough to hide in alignment padding is the one it cannot see.)
//
// ExpectListedMembersTravel<T>(): a T with every listed member set away from its default is
// copied by Instantiate with each Copy and Set member equal, each Link pointing at the copy's
// counterpart and each Join group the copy of the original's (Custom and Skip members are the
// class's own tests' business). Needs a running engine.
//
// A member of a type the probe cannot alter fails to compile: give Different and Same an
// overload for it (beside the type, found by argument-dependent lookup).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/ITextTarget.h"
#include "engine/widgets/Layout.h"

namespace testsupport::cloneprobe {

// --- Values away from a default, and equality as a copy should keep it.

template <class>
inline constexpr bool kNoAlteration = false;

template <class V>
V Different(const V& value) {
    if constexpr (std::is_same_v<V, bool>) return !value;
    else if constexpr (std::is_enum_v<V>) return V(static_cast<std::underlying_type_t<V>>(value) + 1);
    else if constexpr (std::is_arithmetic_v<V>) return V(value + 1);
    else static_assert(kNoAlteration<V>, "give Different an overload for this member's type");
}
inline std::string Different(const std::string& value) { return value + "*"; }
inline engine::Vec2 Different(engine::Vec2 value) { return {value.x + 1, value.y + 2}; }
inline engine::Rect Different(engine::Rect value) { return {value.x + 1, value.y + 2, value.width + 3, value.height + 4}; }
inline engine::Color Different(engine::Color value) { return {value.r * 0.5f, value.g * 0.25f, 1 - value.b, value.a * 0.5f}; }
inline engine::RectOffset Different(engine::RectOffset value) {
    return {value.left + 1, value.right + 2, value.top + 3, value.bottom + 4};
}
inline std::shared_ptr<engine::Texture> Different(const std::shared_ptr<engine::Texture>&) {
    return engine::Texture::Solid(2, 2, engine::Color::white());
}
inline std::shared_ptr<engine::Sprite> Different(const std::shared_ptr<engine::Sprite>&) {
    return engine::Sprite::Create(engine::Texture::Solid(2, 2, engine::Color::white()));
}
template <class V>
std::optional<V> Different(const std::optional<V>& value) {
    return value ? std::optional<V>() : std::optional<V>(Different(V{}));
}
template <class... Args>
engine::Event<Args...> Different(engine::Event<Args...> event) {
    event.AddListener([](Args...) {});
    return event;
}
template <class R, class... Args>
std::function<R(Args...)> Different(const std::function<R(Args...)>& function) {
    if (function) return {};
    return [](Args...) -> R { return R(); };
}

template <class V>
bool Same(const V& a, const V& b) { return a == b; }
inline bool Same(const engine::RectOffset& a, const engine::RectOffset& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}
template <class... Args>
bool Same(const engine::Event<Args...>& a, const engine::Event<Args...>& b) { return a.ListenerCount() == b.ListenerCount(); }
template <class Signature>
bool Same(const std::function<Signature>& a, const std::function<Signature>& b) { return bool(a) == bool(b); }

// --- Where the members lie.

struct Span {
    std::size_t offset, size, align;
    std::string what;
    std::size_t end() const { return offset + size; }
};

template <class T, class M, class Owner>
Span SpanOf(const T& object, M Owner::*member, std::string what) {
    const auto* at = reinterpret_cast<const unsigned char*>(&(object.*member));
    return {std::size_t(at - reinterpret_cast<const unsigned char*>(&object)), sizeof(M), alignof(M), std::move(what)};
}

// The bytes of a Component's own data: a class derived from it may put its first member
// right after them, in the base's tail padding.
inline std::size_t ComponentDataSize() {
    struct Tail : engine::Component {
        char next = 0;
    };
    Tail probe;
    return std::size_t(reinterpret_cast<const char*>(&probe.next) - reinterpret_cast<const char*>(&probe));
}

// The interfaces a component class may derive from; each adds a table pointer.
using Interfaces = std::tuple<engine::IPointerDownHandler*, engine::IPointerUpHandler*, engine::IPointerClickHandler*,
                              engine::IPointerEnterHandler*, engine::IPointerExitHandler*,
                              engine::IInitializePotentialDragHandler*, engine::IBeginDragHandler*, engine::IDragHandler*,
                              engine::IEndDragHandler*, engine::IScrollHandler*, engine::IDrawScope*, engine::IRaycastScope*,
                              engine::ILayoutSize*, engine::ITextTarget*, engine::ICloneable*>;

template <class I, class T>
void AddBaseSpan(const T& object, std::vector<Span>& spans) {
    if constexpr (std::is_base_of_v<I, T>) {
        const auto* base = reinterpret_cast<const unsigned char*>(static_cast<const I*>(&object));
        spans.push_back({std::size_t(base - reinterpret_cast<const unsigned char*>(&object)), sizeof(I), alignof(I),
                         std::string("the base ") + typeid(I).name()});
    }
}

template <class T>
std::vector<Span> SpansOf(const T& object) {
    std::vector<Span> spans{{0, ComponentDataSize(), alignof(engine::Component), "the Component base"}};
    std::apply([&](auto... kind) { (AddBaseSpan<std::remove_pointer_t<decltype(kind)>>(object, spans), ...); }, Interfaces{});
    int index = 0;
    engine::clone::ForEachMember<T>([&](const auto& entry) {
        const std::string what = "entry " + std::to_string(index++) + " of the list";
        if constexpr (std::remove_cvref_t<decltype(entry)>::kind == engine::clone::Kind::Custom)
            std::apply([&](auto... member) { (spans.push_back(SpanOf(object, member, what)), ...); }, entry.members);
        else spans.push_back(SpanOf(object, entry.member, what));
    });
    return spans;
}

template <class T>
void ExpectListNamesEveryMember(const char* type) {
    SCOPED_TRACE(type);
    // Made twice over different bytes: what the constructor writes is the same in both.
    alignas(T) unsigned char zeros[sizeof(T)];
    alignas(T) unsigned char ones[sizeof(T)];
    std::memset(zeros, 0x00, sizeof zeros);
    std::memset(ones, 0xff, sizeof ones);
    T* a = new (zeros) T;
    T* b = new (ones) T;
    std::vector<Span> spans = SpansOf(*a);
    std::vector<bool> covered(sizeof(T), false);
    for (const Span& span : spans)
        for (std::size_t i = span.offset; i < span.end() && i < sizeof(T); ++i) covered[i] = true;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        if (covered[i] || zeros[i] != ones[i]) continue;
        std::size_t end = i;
        while (end < sizeof(T) && !covered[end] && zeros[end] == ones[end]) ++end;
        ADD_FAILURE() << "bytes " << i << ".." << end << " of " << type
                      << " are written by its constructor but lie in no member its CloneMembers() names";
        i = end;
    }
    std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.offset < y.offset; });
    std::size_t reached = 0;
    for (const Span& span : spans) {
        const std::size_t aligned = (reached + span.align - 1) / span.align * span.align;
        if (span.offset < reached) ADD_FAILURE() << span.what << " overlaps what comes before it (listed twice?)";
        else if (span.offset != aligned)
            ADD_FAILURE() << "bytes " << reached << ".." << span.offset << " of " << type << ", before " << span.what
                          << ", lie in no member its CloneMembers() names";
        reached = std::max(reached, span.end());
    }
    EXPECT_EQ(sizeof(T), (reached + alignof(T) - 1) / alignof(T) * alignof(T))
        << "the end of " << type << " lies in no member its CloneMembers() names";
    a->~T();
    b->~T();
}

// --- What travels with a copy.

template <class M>
struct LinkTarget;
template <class P>
struct LinkTarget<P*> {
    using type = P;
};
template <class P>
struct LinkTarget<engine::WeakRef<P>> {
    using type = P;
};

// What a test puts where a member names a P: P itself, or a picture for any graphic.
template <class P>
using Stand = std::conditional_t<std::is_abstract_v<P>, engine::Image, P>;

template <class P>
P* PlaceTarget(engine::GameObject& under, const std::string& name) {
    engine::GameObject* node = engine::GameObject::Create(name, &under);
    if constexpr (std::is_same_v<P, engine::GameObject>) return node;
    else return node->AddComponent<Stand<P>>();
}

template <class P>
P* FindTarget(engine::GameObject& under, const std::string& name) {
    engine::GameObject* node = under.FindChild(name);
    if (!node) return nullptr;
    if constexpr (std::is_same_v<P, engine::GameObject>) return node;
    else return node->GetComponent<Stand<P>>();
}

template <class T>
void ExpectListedMembersTravel(const char* type) {
    SCOPED_TRACE(type);
    using engine::clone::Kind;
    // Inactive, so nothing wakes: what is compared is what Instantiate set.
    engine::GameObject* node = engine::GameObject::Create("Original");
    node->SetActive(false);
    T& original = *node->AddComponent<T>();
    engine::GameObject* scratch = engine::GameObject::Create("Fresh");
    scratch->SetActive(false);
    const T& fresh = *scratch->AddComponent<T>();

    int index = 0;
    engine::clone::ForEachMember<T>([&](const auto& entry) {
        constexpr Kind kind = std::remove_cvref_t<decltype(entry)>::kind;
        const std::string name = "Target" + std::to_string(index++);
        if constexpr (kind == Kind::Copy) {
            original.*entry.member = Different(original.*entry.member);
        } else if constexpr (kind == Kind::Set) {
            (original.*entry.setter)(Different(original.*entry.member));
        } else if constexpr (kind == Kind::Link) {
            using P = typename LinkTarget<std::remove_cvref_t<decltype(original.*entry.member)>>::type;
            original.*entry.member = PlaceTarget<P>(*node, name);
        } else if constexpr (kind == Kind::Join) {
            using P = typename LinkTarget<std::remove_cvref_t<decltype(original.*entry.member)>>::type;
            (original.*entry.setter)(PlaceTarget<P>(*node, name));
        }
    });

    engine::GameObject* copyNode = engine::Instantiate(*node);
    const T* copy = copyNode->GetComponent<T>();
    ASSERT_NE(copy, nullptr) << "a " << type << " travels with its node";
    ASSERT_TRUE(typeid(*copy) == typeid(T));

    index = 0;
    engine::clone::ForEachMember<T>([&](const auto& entry) {
        constexpr Kind kind = std::remove_cvref_t<decltype(entry)>::kind;
        const int at = index++;
        const std::string name = "Target" + std::to_string(at);
        SCOPED_TRACE("entry " + std::to_string(at) + " of the list");
        if constexpr (kind == Kind::Copy || kind == Kind::Set) {
            EXPECT_FALSE(Same(fresh.*entry.member, original.*entry.member)) << "the probe did not change it";
            EXPECT_TRUE(Same(copy->*entry.member, original.*entry.member)) << "not copied";
        } else if constexpr (kind == Kind::Link || kind == Kind::Join) {
            using P = typename LinkTarget<std::remove_cvref_t<decltype(original.*entry.member)>>::type;
            P* counterpart = FindTarget<P>(*copyNode, name);
            ASSERT_NE(counterpart, nullptr);
            EXPECT_EQ(engine::clone::Pointee(copy->*entry.member), counterpart) << "not pointed at the copy's own";
            EXPECT_EQ(engine::clone::Pointee(original.*entry.member), FindTarget<P>(*node, name)) << "the original moved";
        }
    });
    engine::Destroy(node);
    engine::Destroy(scratch);
    engine::Destroy(copyNode);
}

}  // namespace testsupport::cloneprobe
