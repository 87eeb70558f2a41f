// The shell's components that travel with copies (the spotlight lifts copies of them, dialogs
// and hearts are copies of templates) list all their members, and each arrives in the copy.
#include <gtest/gtest.h>

#include "support/CloneProbe.h"
#include "support/EngineFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/footer/HeartItem.h"
#include "ui/look/ButtonRowLayout.h"
#include "ui/look/RoundedPanel.h"
#include "ui/share/ShareItems.h"

namespace ui {
// Found by the probe beside the type.
inline PanelLook Different(PanelLook look) {
    look.radius += 1;
    return look;
}
}  // namespace ui

namespace {

template <class T>
class UiCloneLists : public testsupport::EngineTest {};

using Cloneables = ::testing::Types<ui::RoundedPanel, ui::ButtonRowLayout, HeartItem, ShareItems, DefaultDialog>;
TYPED_TEST_SUITE(UiCloneLists, Cloneables);

TYPED_TEST(UiCloneLists, NameEveryMember) {
    testsupport::cloneprobe::ExpectListNamesEveryMember<TypeParam>(typeid(TypeParam).name());
}

TYPED_TEST(UiCloneLists, CarryEveryListedMemberIntoTheCopy) {
    testsupport::cloneprobe::ExpectListedMembersTravel<TypeParam>(typeid(TypeParam).name());
}

}  // namespace
