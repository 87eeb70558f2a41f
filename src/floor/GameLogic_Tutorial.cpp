// The floor tutorial: each scene is prepared, the waiter types its pages, and after the
// last page the scene's finishing step either goes straight on or lights up the one
// control the player must use next. The Part that owns that control advances the scene
// and comes back here through ShowTutorial.
#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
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

engine::GameObject* FooterButton(int index) {
    ::Footer* footer = DefaultUI::Footer();
    if (!footer || index >= int(footer->menuButtons.size())) return nullptr;
    return footer->menuButtons[std::size_t(index)].Get();
}

void Lift(engine::GameObject* object, const std::string& text, bool isTop, bool isCopy) {
    if (object) DefaultUI::SpotlightUI(object, text, isTop, isCopy);
    else engine::Log::Warning("Tutorial: nothing to light up in scene " + std::string(TutorialManager::SceneName(TutorialManager::GetScene())));
}

// A menu row stands in the spotlight by itself, still; the menu then rebuilds its other
// rows under it.
void LiftRowAndShowMenuAgain(Row row, int id, ui::MenuClass menu) {
    engine::GameObject* found = shopfloor::tutorial::MenuRow(row, id);
    if (!found) return;
    engine::Tweens::Kill(found);
    Lift(found, L(Key::TapHere), false, false);
    if (engine::GameObject* open = ui::OpenMenuTag::Find(menu))
        if (auto* popup = open->GetComponent<PopupMenuBase>()) popup->Show();
}

void NextAndShow() {
    TutorialManager::NextScene();
    if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
}

}  // namespace

void GameLogic::ShowTutorial() {
    DefaultUI::ResetSpotlightUI(nullptr);
    switch (TutorialManager::GetScene()) {
        case Scene::GameIntro: {
            // The spotlight layer comes on with nothing lit: the floor dims under the guide.
            engine::GameObject* dummy = engine::GameObject::Create("DummyArea", gameObject());
            DefaultUI::SpotlightUI(dummy, "", false, true);
            break;
        }
        case Scene::Heart:
        case Scene::HeartTap:
            if (::Footer* footer = DefaultUI::Footer()) footer->EnableButton(true, Footer::kHeart);
            break;
        case Scene::AppealUpIntro:
        case Scene::Sales:
            DefaultUI::CloseMenus();
            break;
        case Scene::Customers:
            DefaultUI::CloseMenus();
            DefaultUI::ShowCustomer();
            break;
        case Scene::Menu:
            DefaultUI::CloseMenus();
            DefaultUI::ShowProductMenu();
            break;
        case Scene::Shops:
        case Scene::ShopUpgrade:
        case Scene::ShopUpgraded:
            // Shop remodel is not taught: straight on to the share button.
            TutorialManager::SetScene(Scene::Sales);
            ShowTutorial();
            return;
        case Scene::Completed:
            return;
        default:
            break;
    }
    DefaultUI::ShowTutorial(engine::BindWeak(this, [this] { FinishTutorial(); }));
}

void GameLogic::FinishTutorial() {
    switch (TutorialManager::GetScene()) {
        case Scene::GameIntro: {
            DefaultUI::ResetSpotlightUI(nullptr);
            RandomSetProduct();
            DefaultUI::CloseTutorial();
            for (engine::GameObject* area : adventAreas) {
                auto* item = area ? area->GetComponentInChildren<ProductItem>() : nullptr;
                if (!item) continue;
                Lift(item->gameObject(), L(Key::TutorialMerchandiseFinger), false, false);
                break;
            }
            RandomSetProduct();
            RandomSetProduct();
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
            EnableButton(true, ButtonIndex::Phone);
            SystemManager::SaveData().EventTicket += 1;
            UpdateEventTicketBadge();
            engine::Button* phone = Button(ButtonIndex::Phone);
            Lift(phone ? phone->gameObject() : nullptr, L(Key::TapPhone), false, true);
            break;  // the guide stays over the phone
        }
        case Scene::MafieEvent: {
            DefaultUI::CloseTutorial();
            if (!PlayEventStart()) {
                // No entrance to wait for: the customer is seated now.
                IsEventModeWait = false;
                IsCharacterChangeWait = false;
                if (animeCustomer && animeCustomer->HasData()) OnCompleteEventStart(animeCustomer->state(), 0, 1);
            }
            break;
        }
        case Scene::AppealUpIntro: {
            ::Footer* footer = DefaultUI::Footer();
            Lift(footer ? footer->gameObject() : nullptr, "", false, true);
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
            SystemManager::CallWaitForSeconds(this, 1.5f, [] { NextAndShow(); });
            break;
        case Scene::Menu:
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            LiftRowAndShowMenuAgain(Row::ProductMenuProduct, 3, ui::MenuClass::ProductMenuItems);
            break;
        case Scene::NextCustomer:
            DefaultUI::CloseMenus();
            DefaultUI::CloseTutorial();
            ChangeCustomer(CustomerMode::Normal, nullptr);
            break;
        case Scene::Sales: {
            EnableButton(true, ButtonIndex::Sales);
            DefaultUI::CloseTutorial();
            engine::Button* sales = Button(ButtonIndex::Sales);
            Lift(sales ? sales->gameObject() : nullptr, L(Key::TapHere), false, true);
            DefaultUI::SetActiveBlack(true);
            break;
        }
        case Scene::ProductUpgrade:
            DefaultUI::ShowProductMenu();
            DefaultUI::CloseTutorial();
            DefaultUI::SetActiveBlack(true);
            // The menu lays its rows out in its first frame.
            SystemManager::CallWaitForOneFrame(
                this, [] { LiftRowAndShowMenuAgain(Row::ProductMenuProduct, 1, ui::MenuClass::ProductMenuItems); });
            break;
        case Scene::Outro:
            StartCoroutine(Outro());
            break;
        default:
            NextAndShow();
            break;
    }
}

// The normal game begins with the start-up's information page and tips, then a fresh
// floor. The stored scene is Completed before any of it, so quitting on the way loses
// nothing.
engine::Routine GameLogic::Outro() {
    TutorialManager::SetScene(Scene::Completed);
    DefaultUI::CloseTutorial();
    DefaultUI::CloseMenus();
    EnableButtons(true);
    shopfloor::shell::SetEffectCameraDepth(int(DefaultUI::kEffectDepthBelowGuide));
    co_await ui::awaits::CurtainClose(1.0f);
    DefaultUI::SetActiveFooter(false);
    co_await ui::awaits::Information(true);
    co_await ui::awaits::Tips();
    DefaultUI::SetActiveFooter(true);
    shopfloor::shell::SetEffectCameraDepth(int(DefaultUI::kEffectDepth));
    shopfloor::shell::EnableFooterButtons(true);
    FadeManager::LoadLevel("game", 0.8f);
}

void GameLogic::HeartTap() {
    if (IsCharacterChangeWait || TutorialManager::GetScene() != Scene::HeartTap) return;
    TutorialManager::NextScene();
    SystemManager::CallWaitForSeconds(this, 0.5f, [] {
        if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
    });
}
