// Every component that travels with copies lists all its members, and each listed member
// arrives in the copy as its kind says.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/widgets/Widgets.h"
#include "support/CloneProbe.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

template <class T>
class EngineCloneLists : public testsupport::EngineTest {};

using Cloneables = ::testing::Types<Image, RawImage, Text, Outline, CanvasGroup, Button, Toggle, ToggleGroup, InputField,
                                    ScrollRect, Scrollbar, RectMask2D, LayoutElement, VerticalLayoutGroup, GridLayoutGroup,
                                    ContentSizeFitter, GraphicRaycaster, CanvasScaler, Canvas, Camera, SkeletonAnimation,
                                    PressedLook, ParticleEmitter>;
TYPED_TEST_SUITE(EngineCloneLists, Cloneables);

TYPED_TEST(EngineCloneLists, NameEveryMember) {
    testsupport::cloneprobe::ExpectListNamesEveryMember<TypeParam>(typeid(TypeParam).name());
}

TYPED_TEST(EngineCloneLists, CarryEveryListedMemberIntoTheCopy) {
    testsupport::cloneprobe::ExpectListedMembersTravel<TypeParam>(typeid(TypeParam).name());
}

// A member added to a class and left out of its list is caught, whatever its size.
class Forgetful : public Component, public Cloneable<Forgetful> {
public:
    float listed = 0;
    int forgotten = 0;
    float alsoListed = 0;
    static constexpr auto CloneMembers() { return std::tuple{clone::Copy(&Forgetful::listed), clone::Copy(&Forgetful::alsoListed)}; }
};

class ForgetfulAtTheEnd : public Component, public Cloneable<ForgetfulAtTheEnd> {
public:
    WeakRef<Image> listed;
    bool flag = false;
    bool forgotten = false;  // fits where padding would be
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Link(&ForgetfulAtTheEnd::listed), clone::Copy(&ForgetfulAtTheEnd::flag)};
    }
};

std::vector<std::string> FailuresOf(const std::function<void()>& check) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

TEST(CloneListCheck, FindsAMemberTheListForgot) {
    using ::testing::Contains;
    using ::testing::HasSubstr;
    EXPECT_THAT(FailuresOf([] { testsupport::cloneprobe::ExpectListNamesEveryMember<Forgetful>("Forgetful"); }),
                Contains(HasSubstr("of Forgetful are written by its constructor but lie in no member")));
    EXPECT_THAT(FailuresOf([] { testsupport::cloneprobe::ExpectListNamesEveryMember<ForgetfulAtTheEnd>("ForgetfulAtTheEnd"); }),
                Contains(HasSubstr("of ForgetfulAtTheEnd are written by its constructor but lie in no member")));
}

}  // namespace
