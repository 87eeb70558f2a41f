// The floor tutorial's scenes, from preparing one to its finishing step.
#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "floor/parts/FloorTutorial.h"
#include "floor/TutorialRows.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/ShellAwaits.h"
#include "ui/footer/Footer.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"

namespace {

using Scene = TutorialManager::Scene;
using Key = Tabula::Languages::rowIds;
using shopfloor::tutorial::Row;

const std::string& L(Key key) { return TabulaStringLocalize::GetLocalize(key); }

// Gives null when there is no footer or its list is too short for the index; Lift accepts that
// null.
engine::GameObject* FooterButton(int index) {
    ::Footer* footer = DefaultUI::Footer();
    if (!footer || index >= int(footer->menuButtons.size())) return nullptr;
    return footer->menuButtons[std::size_t(index)].Get();
}

// With nothing to light, the step logs the current scene's name and carries on, so a missing
// control can be traced from the log.
void Lift(engine::GameObject* object, const std::string& text, bool isTop, bool isCopy) {
    if (object) DefaultUI::SpotlightUI(object, text, isTop, isCopy);
    else engine::Log::Warning("Tutorial: nothing to light up in scene " + std::string(TutorialManager::SceneName(TutorialManager::GetScene())));
}

// A menu row stands in the spotlight by itself, still; the menu then rebuilds its other
// rows under it.
void LiftRowAndShowMenuAgain(Row row, int id, ui::MenuClass menu) {
    engine::GameObject* found = shopfloor::tutorial::MenuRow(row, id);
    if (!found) return;
    // A tween still running on the row would go on moving it under the spotlight.
    engine::Tweens::Kill(found);
    Lift(found, L(Key::TapHere), false, false);
    // Show has to come after the lift: it rebuilds the rows, and the one found above would no
    // longer be the menu's current row.
    if (engine::GameObject* open = ui::OpenMenuTag::Find(menu))
        if (auto* popup = open->GetComponent<PopupMenuBase>()) popup->Show();
}

// Looks the floor up when it runs instead of capturing it, so it can serve as a delayed callback.
// Without a floor the scene still advances, but no pages are shown.
void NextAndShow() {
    TutorialManager::NextScene();
    if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
}

}  // namespace

namespace shopfloor {

// Runs once per scene: clears the previous spotlight, opens or closes what the scene needs, then
// starts the pages with Finish as their end. Scenes without a case of their own need no
// preparation and go directly to their pages.
void FloorTutorial::Show() {
    DefaultUI::ResetSpotlightUI(nullptr);
    switch (TutorialManager::GetScene()) {
        case Scene::GameIntro: {
            // The spotlight layer comes on with nothing lit: the floor dims under the guide.
            engine::GameObject* dummy = engine::GameObject::Create("DummyArea", floor_.gameObject());
            DefaultUI::SpotlightUI(dummy, "", false, true);
            break;
        }
        case Scene::Heart:
        case Scene::HeartTap:
            // Both heart scenes enable the button, so a tutorial taken up again at HeartTap does
            // not depend on Heart having run first.
            if (::Footer* footer = DefaultUI::Footer()) footer->EnableButton(true, Footer::kHeart);
            break;
        case Scene::AppealUpIntro:
        case Scene::Sales:
            DefaultUI::CloseMenus();
            break;
        case Scene::Customers:
            DefaultUI::CloseMenus();
            // The list has to be open before the pages end, because Finish looks for customer row
            // 2 in it.
            DefaultUI::ShowCustomer();
            break;
        case Scene::Menu:
            DefaultUI::CloseMenus();
            // Opened ahead for the same reason: Finish lights product row 3 of this menu.
            DefaultUI::ShowProductMenu();
            break;
        case Scene::Shops:
        case Scene::ShopUpgrade:
        case Scene::ShopUpgraded:
            // Shop remodel is not taught: straight on to the share button.
            TutorialManager::SetScene(Scene::Sales);
            // Calling Show again gives Sales its own preparation, closing the menus. The return
            // after it keeps the pages from being started a second time.
            Show();
            return;
        case Scene::Completed:
            return;
        default:
            break;
    }
    // Finish reads the current scene when it runs; the scene prepared here is not passed along.
    DefaultUI::ShowTutorial(engine::BindWeak(&floor_, [this] { Finish(); }));
}

// A step ends in one of two ways. Either it calls NextAndShow, at once or after a delay, or it
// leaves the scene waiting for something else, such as a tap on the lit control, to bring the
// tutorial back to Show.
void FloorTutorial::Finish() {
    switch (TutorialManager::GetScene()) {
        case Scene::GameIntro: {
            DefaultUI::ResetSpotlightUI(nullptr);
            // The first call comes before the search so that there is an item to find; the other
            // two follow once that item is lit.
            floor_.RandomSetProduct();
            DefaultUI::CloseTutorial();
            // Only the first item found is lit: if area 0 is empty and area 1 holds one, area 1's
            // item is taken and the loop ends.
            for (engine::GameObject* area : floor_.Scene().adventAreas) {
                auto* item = area ? area->GetComponentInChildren<ProductItem>() : nullptr;
                if (!item) continue;
                Lift(item->gameObject(), L(Key::TutorialMerchandiseFinger), false, false);
                break;
            }
            floor_.RandomSetProduct();
            floor_.RandomSetProduct();
            break;
        }
        // The guide goes first where it goes, so the label takes its side on the screen
        // the player will see.
        case Scene::Heart:
            DefaultUI::CloseTutorial();
            Lift(FooterButton(Footer::kHeart), L(Key::TapHeart), true, true);
            break;
        case Scene::HeartTap:
            DefaultUI::CloseTutorial();
            Lift(FooterButton(Footer::kHeart), L(Key::HitHeartRepeatedly), true, true);
            break;
        case Scene::EffectHeart:
            shopfloor::shell::EnableFooterButtons(false);
            NextAndShow();
            break;
        case Scene::Phone: {
            floor_.Extras().EnableButton(true, ButtonIndex::Phone);
            SystemManager::SaveData().EventTicket += 1;
            // Reads the count just raised, so a player with 0 tickets sees the badge appear with 1
            // while the phone is lit.
            floor_.Extras().UpdateEventTicketBadge();
            engine::Button* phone = floor_.Scene().Button(ButtonIndex::Phone);
            Lift(phone ? phone->gameObject() : nullptr, L(Key::TapPhone), false, true);
            break;  // the guide stays over the phone
        }
        case Scene::MafieEvent: {
            DefaultUI::CloseTutorial();
            if (!floor_.PlayEventStart()) {
                // No entrance to wait for: the customer is seated now.
                floor_.Rotation().SetEventWait(false);
                floor_.Rotation().SetBusy(false);
                engine::SkeletonAnimation* figure = floor_.SeatedFigure();
                // With no entrance animation to report its end, the handler is called by hand. It
                // is given the figure's animation state, so the figure must have its data.
                if (figure && figure->HasData()) floor_.OnCompleteEventStart(figure->state(), 0, 1);
            }
            break;
        }
        case Scene::AppealUpIntro: {
            ::Footer* footer = DefaultUI::Footer();
            Lift(footer ? footer->gameObject() : nullptr, "", false, true);
            // The EffectHeart step switched the footer's buttons off, so this one has to be
            // enabled again before it is lit for the tap.
            if (footer) footer->EnableButton(true, Footer::kItems);
            Lift(FooterButton(Footer::kItems), L(Key::TapHere), true, true);
            break;
        }
        case Scene::AppealUping:
            shopfloor::shell::EnableFooterButtons(false);
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            LiftRowAndShowMenuAgain(Row::ShopItem, 1, ui::MenuClass::ShoppingItems);
            break;
        case Scene::AppealUped:
            DefaultUI::CloseTutorial();
            DefaultUI::CloseMenus();
            DefaultUI::ShowChat();
            TutorialManager::NextScene();  // the chat shows it after its messages
            break;
        case Scene::Customers:
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            LiftRowAndShowMenuAgain(Row::CustomerListCustomer, 2, ui::MenuClass::CustomerItems);
            break;
        case Scene::CustomerDetail:
            DefaultUI::CloseTutorial();
            Lift(shopfloor::tutorial::MenuRow(Row::CustomerDetailProduct, 3), L(Key::GetMerchandise), true, true);
            // No tap is awaited here: the product row stays lit for 1.5 seconds and the next scene
            // follows by itself.
            SystemManager::CallWaitForSeconds(&floor_, 1.5f, [] { NextAndShow(); });
            break;
        case Scene::Menu:
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            LiftRowAndShowMenuAgain(Row::ProductMenuProduct, 3, ui::MenuClass::ProductMenuItems);
            break;
        case Scene::NextCustomer:
            DefaultUI::CloseMenus();
            DefaultUI::CloseTutorial();
            // The tutorial does not advance here; this step only brings in a normal customer.
            floor_.ChangeCustomer(CustomerMode::Normal, nullptr);
            break;
        case Scene::Sales: {
            floor_.Extras().EnableButton(true, ButtonIndex::Sales);
            DefaultUI::CloseTutorial();
            engine::Button* sales = floor_.Scene().Button(ButtonIndex::Sales);
            Lift(sales ? sales->gameObject() : nullptr, L(Key::TapHere), false, true);
            // OnClickShare turns this layer off again when the lit button is tapped.
            DefaultUI::SetActiveBlack(true);
            break;
        }
        case Scene::ProductUpgrade:
            // Unlike in the Menu scene, the menu opens only now and not in Show, which is why the
            // row is looked up a frame later.
            DefaultUI::ShowProductMenu();
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            // The menu lays its rows out in its first frame.
            SystemManager::CallWaitForOneFrame(
                &floor_, [] { LiftRowAndShowMenuAgain(Row::ProductMenuProduct, 1, ui::MenuClass::ProductMenuItems); });
            break;
        case Scene::Outro:
            floor_.StartCoroutine(Outro());
            break;
        default:
            // Scenes that only have text to show end here and go straight to the next one.
            NextAndShow();
            break;
    }
}

// The normal game begins with the start-up's information page and tips, then a fresh
// floor. The stored scene is Completed before any of it, so quitting on the way loses
// nothing.
engine::Routine FloorTutorial::Outro() {
    TutorialManager::SetScene(Scene::Completed);
    DefaultUI::CloseTutorial();
    DefaultUI::CloseMenus();
    floor_.Extras().EnableButtons(true);
    shopfloor::shell::SetEffectCameraDepth(int(DefaultUI::kEffectDepthBelowGuide));
    // Each wait finishes before the next line runs, so the curtain is closed before the footer
    // disappears and the information page comes up.
    co_await ui::awaits::CurtainClose(1.0f);
    DefaultUI::SetActiveFooter(false);
    co_await ui::awaits::Information(true);
    co_await ui::awaits::Tips();
    DefaultUI::SetActiveFooter(true);
    // Undoes the lower depth set before the curtain, now that the page and the tips are done.
    shopfloor::shell::SetEffectCameraDepth(int(DefaultUI::kEffectDepth));
    shopfloor::shell::EnableFooterButtons(true);
    FadeManager::LoadLevel("game", 0.8f);
}

void FloorTutorial::HeartTap() {
    // After the first accepted catch the scene is no longer HeartTap, so further catches during
    // the half second below do not advance the tutorial or queue another Show.
    if (floor_.Rotation().IsBusy() || TutorialManager::GetScene() != Scene::HeartTap) return;
    TutorialManager::NextScene();
    SystemManager::CallWaitForSeconds(&floor_, 0.5f, [] {
        if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
    });
}

}  // namespace shopfloor
