// The menus' interstitial request as the game makes it: through the ad facade, whose
// frequency lets the first and every third request reach a network, falling back to the
// secondary network when the primary has none preloaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScriptedAds.h"
#include "ui/menus/MenuFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuInterstitial : public uitest::MenuTest {
protected:
    MenuInterstitial() {
        // The launch's own frequency, not the fixture's pass-everything one.
        PrimaryAdUtility* primary = SystemManager::PrimaryAds();
        primary->checkFrequency = PrimaryAdUtility::MakeFrequencyTest(primary->INTERSTITIAL_FREQUENCY);
        auto scripted = std::make_unique<testsupport::ScriptedAds>();
        ads = scripted.get();
        platform::SetAds(std::move(scripted));
    }
    std::vector<std::string> Interstitials() const {
        std::vector<std::string> shown;
        for (const std::string& call : ads->calls)
            if (call.find("interstitial") != std::string::npos) shown.push_back(call);
        return shown;
    }
    testsupport::ScriptedAds* ads = nullptr;
};

TEST_F(MenuInterstitial, TheFirstAndEveryThirdMenuOpeningReachesANetwork) {
    ASSERT_EQ(SystemManager::PrimaryAds()->INTERSTITIAL_FREQUENCY, 3);
    struct Case {
        int opening;
        bool preloaded;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, true, {"primary interstitial"}},
        {2, true, {}},
        {3, true, {}},
        {4, false, {"primary preload interstitial", "secondary interstitial 0"}},
        {5, true, {}},
        {6, true, {}},
        {7, true, {"primary interstitial"}},
    };
    for (const Case& c : cases) {
        ads->interstitialPreloaded = c.preloaded;
        ads->calls.clear();
        DefaultUI::ShowShop();
        EXPECT_EQ(Interstitials(), c.calls) << "opening " << c.opening;
        DefaultUI::CloseMenus();
        Step();
    }
}

TEST_F(MenuInterstitial, NoRequestCountsWhereNoneIsAsked) {
    ads->interstitialPreloaded = true;
    // Not during the tutorial, and never for the paid-currency shop or the login bonus.
    TutorialManager::SetScene(TutorialManager::Scene::Sales);
    DefaultUI::ShowShop();
    DefaultUI::CloseMenus();
    TutorialManager::SetScene(TutorialManager::Scene::Completed);
    DefaultUI::ShowDiaItems();
    DefaultUI::CloseMenus();
    DefaultUI::ShowLoginBonus({});
    DefaultUI::CloseMenus();
    EXPECT_THAT(Interstitials(), IsEmpty());
    // So the next request is still the first.
    DefaultUI::ShowSettings();
    EXPECT_THAT(Interstitials(), ElementsAre("primary interstitial"));
}

}  // namespace
