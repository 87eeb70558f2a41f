// Tutorial steps drawn headless in Japanese and English: the lit phone under the guide's
// page (scene 15) after the lit heart button with its label above (scene 12), and the
// outro's information page over the closed curtain. Compared with tests/goldens/.
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "ui/info/WebViewPanel.h"
#include "floor/FloorScreenFixture.h"
#include "support/ScopedLanguage.h"
#include "tables/sheets/Tutorials.h"

namespace floortest {
namespace {

class TutorialScreens : public FloorScreenTest {
protected:
    // Every page typed out and closed, so the scene's finishing step has run.
    void ReadPages() {
        MessageBox* box = DefaultUI::Instance()->messageBox.Get();
        ASSERT_TRUE(runtime.StepUntil([&] { return box->isActiveAndEnabled(); }, 600));
        int pages = 0;
        for (const auto& row : Tabula::Tutorials::Instance().Rows) pages += row._Scene == int(TutorialManager::GetScene());
        for (int page = 0; page < pages; ++page) {
            Step(10);
            box->OnClickNext();
            Step(3);
            box->OnClickNext();
            Step();
        }
    }
};

TEST_P(TutorialScreens, LitHeartThenLitPhoneUnderTheGuide) {
    testsupport::ScopedLanguage language(GetParam().language);
    engine::Random::Seed(20260510);
    LoadContent();
    TutorialManager::SetScene(Scene::Heart);
    OpenFloor();
    ReadPages();
    Step(Frames(1.5));  // the label has bobbed back to its place
    Shot("tutorial_heart");

    TutorialManager::SetScene(Scene::Phone);
    floor->ShowTutorial();
    ReadPages();
    Step(Frames(1.5));
    Shot("tutorial_phone");
}

TEST_P(TutorialScreens, TheOutroShowsTheInformationPageOverTheClosedCurtain) {
    testsupport::ScopedLanguage language(GetParam().language);
    engine::WallClock::Set(engine::DateTime(2026, 12, 29, 9, 0, 0));
    LoadContent();
    TutorialManager::SetScene(Scene::Outro);
    OpenFloor();
    ReadPages();
    ASSERT_TRUE(runtime.StepUntil([] {
        auto* panel = engine::FindObjectOfType<WebViewPanel>();
        return panel && panel->_webView->isShown();
    }, 60 * 10)) << "the generated page did not load";
    Step(Frames(0.5) + 2);  // the please-wait dialog has closed
    Shot("tutorial_outro_information");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreens, JapaneseAndEnglish(), SuffixName);

}  // namespace
}  // namespace floortest
