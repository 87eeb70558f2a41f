// The purchase manager's event flow over a scripted store and over the sandbox store:
// connection and product list, cancel, a purchase granted and saved before it is consumed,
// runs killed at every step between purchase and consumption, duplicated purchases, a store
// that never answers, and what the grant does with the bought pack.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Json/JsonMapper.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "platform/Analytics.h"
#include "platform/desktop/SandboxStore.h"
#include "purchase/PurchaseGrant.h"
#include "purchase/PurchaseManager.h"
#include "purchase/SandboxCatalogue.h"
#include "support/ScriptedStore.h"
#include "engine/AtomicFile.h"
#include "tables/sheets/Dias.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/dialog/DialogManager.h"

namespace {

using testing::ElementsAre;
using Utilities::Orvell::PurchaseManager;
using uitest::Key;

const std::string kPack1 = "jp.orvell.game.salvora.aoveth.product.001";
const std::string kOneTimePack = "jp.orvell.game.salvora.aoveth.product.000";
const std::string kGranted = "granted";

// Texts of the dialogs on screen and still open (a closing one no longer counts).
std::vector<std::string> OpenDialogs() {
    std::vector<std::string> titles;
    for (const auto& entry : DialogManager::Instance()->dialogContainer)
        if (entry)
            if (auto* dialog = entry->GetComponent<DefaultDialog>(); dialog && dialog->isFinishShown)
                titles.push_back(dialog->txtTitle->text());
    return titles;
}

class PurchaseFlow : public uitest::UiTest {
protected:
    ~PurchaseFlow() override {
        runtime.End();
        platform::SetStore(nullptr);
    }
    testsupport::ScriptedStore& UseScriptedStore() {
        auto store = std::make_unique<testsupport::ScriptedStore>();
        testsupport::ScriptedStore& ref = *store;
        platform::SetStore(std::move(store));
        return ref;
    }
    // The grant records the pack and tells it, as the floor's does.
    PurchaseManager& Init() {
        PurchaseManager* manager = PurchaseManager::Instance();
        manager->init([this](const std::string& id) {
            grants.push_back(id);
            if (DefaultDialog* told = DefaultDialog::Instantiate(DialogStyle::OK, kGranted)) told->Show();
        });
        return *manager;
    }
    std::vector<std::string> grants;
};

TEST(ProductTitle, LosesOnlyTheTailFromTheFirstBlankAndParenthesis) {
    struct Case {
        const char* store;
        const char* listed;
    };
    const Case cases[] = {
        {"8 Dia (Salvora２)", "8 Dia"},
        {"8 Dia", "8 Dia"},
        {"Pack (big) (Salvora２)", "Pack"},
        {"Pack(big)", "Pack(big)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::Orvell::ProductItem::TitleWithoutTail(c.store), c.listed) << c.store;
}

TEST_F(PurchaseFlow, AConnectedStoreFillsTheProductListOnce) {
    auto& store = UseScriptedStore();
    PurchaseManager& manager = Init();
    EXPECT_THAT(store.calls, ElementsAre("connect"));
    store.connected.RaiseLater(true);
    Step();
    EXPECT_THAT(store.calls, ElementsAre("connect", "details of 7", "owned"));
    store.productDetails.RaiseLater(true, {{kPack1, "1 Dia (Salvora２)", "one", "¥120", "JPY"}});
    Step();
    ASSERT_EQ(manager.ProductList.count(kPack1), 1u);
    const auto& item = manager.ProductList.at(kPack1);
    EXPECT_EQ(item.title, "1 Dia");
    EXPECT_EQ(item.price, "¥120");
    EXPECT_EQ(item.localizedPrice, "¥120");
    EXPECT_EQ(item.currencyCode, "JPY");

    // Both handlers ran once and are gone: later results change nothing.
    store.connected.RaiseLater(true);
    store.productDetails.RaiseLater(true, {{kOneTimePack, "x", "", "¥1", "JPY"}});
    Step();
    EXPECT_EQ(store.Count("details of 7"), 1);
    EXPECT_EQ(manager.ProductList.size(), 1u);
}

TEST_F(PurchaseFlow, InitTwiceHooksTheStoreOnceAndUsesTheLatestGrant) {
    auto& store = UseScriptedStore();
    PurchaseManager* manager = PurchaseManager::Instance();
    std::vector<std::string> first;
    manager->init([&](const std::string& id) { first.push_back(id); });
    Init();
    EXPECT_TRUE(manager->IsInitialized);
    EXPECT_EQ(store.Count("connect"), 2) << "every init asks the store to connect";
    EXPECT_EQ(store.purchased.Count(), 1u);
    EXPECT_EQ(store.consumed.Count(), 1u);
    store.purchased.RaiseLater(true, {kPack1, "order"});
    Step();
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(grants, ElementsAre(kPack1)) << "granted once, through the second callback";
}

TEST_F(PurchaseFlow, ACancelledPurchaseClosesThePleaseWaitDialogAndGrantsNothing) {
    auto& store = UseScriptedStore();
    Init();
    PurchaseManager::buyItem(kPack1);
    EXPECT_THAT(OpenDialogs(), ElementsAre(uitest::Text(Key::PleaseWait)));
    EXPECT_FALSE(PurchaseManager::loadingDialog->YesNoButton->activeSelf()) << "a please-wait dialog has no button";
    EXPECT_EQ(store.Count("purchase " + kPack1), 1);
    store.purchased.RaiseLater(false, {kPack1, ""});
    Step();
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(store.Count("consume " + kPack1), 0);
    EXPECT_TRUE(grants.empty());
}

// The save file as it is on disk now.
SaveData SavedNow() {
    std::string reason;
    const auto text = engine::ReadWholeFile(SystemManager::GetSaveDataPath());
    const auto json = text ? Utilities::Orvell::Encryption::AES::Decrypt(*text, &reason) : std::nullopt;
    const auto save = json ? JsonMapper::ToObject<SaveData>(*json, &reason) : std::nullopt;
    EXPECT_TRUE(save) << reason;
    return save.value_or(SaveData());
}

TEST_F(PurchaseFlow, APurchaseIsGrantedAndSavedBeforeItIsConsumed) {
    auto& store = UseScriptedStore();
    Init();
    PurchaseManager::buyItem(kPack1);
    const DefaultDialog* firstWait = PurchaseManager::loadingDialog.Get();
    store.purchased.RaiseLater(true, {kPack1, "order-1"});
    Step();
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_THAT(SavedNow().GrantedPurchases, ElementsAre("order-1")) << "the file knows the grant before the store is asked";
    ASSERT_EQ(store.calls.back(), "consume " + kPack1);
    // A please-wait dialog covers the consumption too, above the grant's message.
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted, uitest::Text(Key::PleaseWait)));
    EXPECT_NE(PurchaseManager::loadingDialog.Get(), firstWait);

    store.consumed.RaiseLater(true, {kPack1, "order-1"});
    Step();
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted));
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_TRUE(SystemManager::SaveData().GrantedPurchases.empty());
    Step(10);
    EXPECT_EQ(grants.size(), 1u);
}

// A consumption the store refused leaves the purchase with it: the next connection finds
// it again and consumes it without a second grant.
TEST_F(PurchaseFlow, AFailedConsumptionIsConsumedLaterWithoutASecondGrant) {
    auto& store = UseScriptedStore();
    Init();
    PurchaseManager::buyItem(kPack1);
    store.purchased.RaiseLater(true, {kPack1, "order-1"});
    Step();
    store.consumed.RaiseLater(false, {kPack1, "order-1"});
    Step();
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted));
    EXPECT_THAT(grants, ElementsAre(kPack1));

    store.ownedPurchases.RaiseLater(true, {{kPack1, "order-1"}, {kPack1, "order-1"}});
    Step();
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_EQ(store.Count("consume " + kPack1), 2) << "once after the purchase, once after the connection";
}

// The store's list of unconsumed purchases at a connection: a purchase listed twice is one,
// one granted before is only consumed, and a granted order the store no longer lists (its
// consumption reached the store, not the save) is forgotten.
TEST_F(PurchaseFlow, OwnedPurchasesAreGrantedOncePerOrderId) {
    auto& store = UseScriptedStore();
    Init();
    SystemManager::SaveData().GrantedPurchases = {"granted", "consumed-earlier"};
    store.ownedPurchases.RaiseLater(true, {{kPack1, "new"}, {kPack1, "new"}, {kPack1, "new"}, {kOneTimePack, "granted"}});
    Step();
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_EQ(store.Count("consume " + kPack1), 1);
    EXPECT_EQ(store.Count("consume " + kOneTimePack), 1);
    EXPECT_THAT(SavedNow().GrantedPurchases, ElementsAre("granted", "new"));
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted)) << "nothing to wait for at a connection";
}

// While the save cannot be written the purchase stays with the store: nothing is consumed,
// so the next run grants it if the credit never reached the file.
TEST_F(PurchaseFlow, APurchaseWhoseGrantIsNotSavedIsNotConsumed) {
    auto& store = UseScriptedStore();
    Init();
    std::filesystem::remove(SystemManager::GetSaveDataPath());
    std::filesystem::create_directory(SystemManager::GetSaveDataPath());  // in the way of the file
    store.purchased.RaiseLater(true, {kPack1, "order-1"});
    Step();
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_EQ(store.Count("consume " + kPack1), 0);
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted)) << "no wait: nothing was asked of the store";
    std::filesystem::remove(SystemManager::GetSaveDataPath());
}

// The answer watch runs only once the player has confirmed in the store's own screen and
// the pack is granted: it waits for the store to confirm the consumption.
TEST_F(PurchaseFlow, AStoreThatDoesNotConfirmInAMinuteGetsAMessageThatALateGrantReplaces) {
    auto& store = UseScriptedStore();
    Init();
    PurchaseManager::buyItem(kPack1);
    Step(Frames(3 * PurchaseManager::kStoreAnswerSeconds));
    EXPECT_THAT(OpenDialogs(), ElementsAre(uitest::Text(Key::PleaseWait))) << "the store's screen may stay up for long";

    store.purchased.RaiseLater(true, {kPack1, "order-1"});
    Step(Frames(PurchaseManager::kStoreAnswerSeconds) - 10);
    EXPECT_THAT(grants, ElementsAre(kPack1));
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted, uitest::Text(Key::PleaseWait))) << "still waiting just before the minute";
    Step(20);
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted, uitest::Text(Key::NetworkErrorMessage)));

    store.consumed.RaiseLater(true, {kPack1, "order-1"});
    Step(Frames(0.5));
    EXPECT_THAT(grants, ElementsAre(kPack1)) << "a late confirmation grants no second time";
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted)) << "the grant's message, not both";
    EXPECT_TRUE(SystemManager::SaveData().GrantedPurchases.empty());
}

// A grant while an earlier purchase's no-answer message stands takes that message away.
TEST_F(PurchaseFlow, AGrantReplacesANoAnswerMessageStillStanding) {
    auto& store = UseScriptedStore();
    Init();
    PurchaseManager::buyItem(kPack1);
    store.purchased.RaiseLater(true, {kPack1, "order-1"});
    Step(Frames(PurchaseManager::kStoreAnswerSeconds + 1));
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted, uitest::Text(Key::NetworkErrorMessage)));

    PurchaseManager::buyItem(kPack1);
    store.purchased.RaiseLater(true, {kPack1, "order-2"});
    Step(Frames(0.5));
    EXPECT_THAT(grants, ElementsAre(kPack1, kPack1));
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted, kGranted, uitest::Text(Key::PleaseWait)))
        << "before the second consumption is confirmed";
}

TEST_F(PurchaseFlow, TheSandboxStoreSellsThroughItsConfirmationPanel) {
    platform::SetStore(std::make_unique<platform::desktop::SandboxStore>(Utilities::Orvell::SandboxCatalogue()));
    PurchaseManager& manager = Init();
    ASSERT_TRUE(runtime.StepUntil([&] { return manager.ProductList.size() == 7; }, 30));
    EXPECT_EQ(manager.ProductList.at("jp.orvell.game.salvora.aoveth.product.004").localizedPrice, "¥2,000");
    EXPECT_EQ(manager.ProductList.at(kOneTimePack).title, "8 Dia");

    const auto confirmButton = [](const char* name) -> engine::GameObject* {
        engine::GameObject* panel = engine::GameObject::Find("SandboxStoreConfirm");
        return panel ? panel->FindChild(name) : nullptr;
    };
    // Cancel first, then buy.
    PurchaseManager::buyItem(kPack1);
    Step();
    ASSERT_TRUE(confirmButton("Cancel"));
    Tap(confirmButton("Cancel"));
    ASSERT_TRUE(runtime.StepUntil([] { return OpenDialogs().empty(); }, 30));
    EXPECT_TRUE(grants.empty());

    // The player thinks it over for longer than the answer watch, then buys: no error, ever.
    PurchaseManager::buyItem(kPack1);
    const auto noError = [] {
        const auto open = OpenDialogs();
        return std::find(open.begin(), open.end(), uitest::Text(Key::NetworkErrorMessage)) == open.end();
    };
    for (int frame = 0; frame < Frames(PurchaseManager::kStoreAnswerSeconds + 5); ++frame) {
        Step();
        ASSERT_TRUE(noError()) << frame;
    }
    Tap(confirmButton("Buy"));
    ASSERT_TRUE(runtime.StepUntil([&] { return !grants.empty() || !noError(); }, 60));
    ASSERT_TRUE(runtime.StepUntil([&] { return SystemManager::SaveData().GrantedPurchases.empty() || !noError(); }, 60));
    EXPECT_THAT(grants, ElementsAre(kPack1));
    Step(Frames(0.5));
    EXPECT_THAT(OpenDialogs(), ElementsAre(kGranted));
    EXPECT_TRUE(platform::desktop::SandboxStore({}).Owned().empty()) << "consumed";
}

// One run of the game as far as the purchases go: the manager's start loads the save (or
// registers a new player), and the floor's grant credits the pack.
struct Launch {
    Launch() {
        engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
        DefaultUI::Create();
        run.Step();
        platform::SetStore(std::make_unique<platform::desktop::SandboxStore>(Utilities::Orvell::SandboxCatalogue()));
        PurchaseManager::Instance()->init([](const std::string& id) { Utilities::Orvell::CreditPurchasedDia(id); });
    }
    testsupport::TestRuntime run;
};

// The game killed at each step between the Buy tap and the end of the consumption, then
// started twice more: the pack is credited exactly once, whatever the moment.
TEST_F(PurchaseFlow, AKillAnywhereAtThePurchaseNeitherLosesNorDoublesThePack) {
    runtime.End();
    const Tabula::DiasRow* pack = SystemManager::GetPurchaseItem(SystemManager::GetIdentifier(kPack1, true));
    ASSERT_TRUE(pack);
    const auto storeHolds = [] { return !platform::desktop::SandboxStore({}).Owned().empty(); };
    bool held = false;
    const struct {
        const char* name;
        std::function<bool()> reached;
    } moments[] = {
        {"the store holds the purchase", storeHolds},
        {"the save holds the pack", [&] { return SavedNow().Dia == pack->_Count; }},
        {"the store has consumed it", [&] {
             held = held || storeHolds();
             return held && !storeHolds();
         }},
    };
    for (const auto& moment : moments) {
        held = false;
        std::filesystem::remove(SystemManager::GetSaveDataPath());
        std::filesystem::remove(platform::desktop::SandboxStore::OwnedFile());
        {
            Launch game;
            ASSERT_TRUE(game.run.StepUntil([] { return !PurchaseManager::Instance()->ProductList.empty(); }, 30));
            PurchaseManager::buyItem(kPack1);
            game.run.Step();
            const auto corners = engine::GameObject::Find("SandboxStoreConfirm")->FindChild("Buy")->transform().GetWorldCorners();
            game.run.Click((corners[0] + corners[2]) * 0.5f);
            // Killed: nothing after the moment runs, not even the quit path.
            ASSERT_TRUE(game.run.StepUntil(moment.reached, 30)) << moment.name;
        }
        for (int launch = 0; launch < 2; ++launch) {
            Launch again;
            again.run.Step(20);
        }
        EXPECT_EQ(SavedNow().Dia, pack->_Count) << "killed when " << moment.name;
        EXPECT_FALSE(storeHolds()) << moment.name;
    }
}

// Copies of one owned line are one purchase: three identical lines grant one pack.
TEST_F(PurchaseFlow, CopiesOfAnOwnedPurchaseAreGrantedOnce) {
    runtime.End();
    const std::string pack2 = "jp.orvell.game.salvora.aoveth.product.002";
    const std::string line = pack2 + "\tSANDBOX.6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b\n";
    ASSERT_TRUE(engine::WriteFileAtomically(platform::desktop::SandboxStore::OwnedFile(), line + line + line));
    for (int launch = 0; launch < 2; ++launch) {
        Launch game;
        game.run.Step(20);
    }
    EXPECT_EQ(SavedNow().Dia, SystemManager::GetPurchaseItem(SystemManager::GetIdentifier(pack2, true))->_Count);
    EXPECT_TRUE(platform::desktop::SandboxStore({}).Owned().empty());
}

TEST_F(PurchaseFlow, TheGrantCreditsThePack) {
    struct Case {
        std::string storeId;
        int dia;
        bool oneTimeBought;
    };
    const Case cases[] = {
        {kPack1, 1, false},
        {"jp.orvell.game.salvora.aoveth.product.006", 125, false},
        {kOneTimePack, 8, true},
    };
    for (const Case& c : cases) {
        SystemManager::SaveData().Dia = 10;
        const Tabula::DiasRow* pack = Utilities::Orvell::CreditPurchasedDia(c.storeId);
        ASSERT_TRUE(pack) << c.storeId;
        EXPECT_EQ(pack->_Count, c.dia);
        EXPECT_EQ(SystemManager::SaveData().Dia, 10 + c.dia) << c.storeId;
        EXPECT_EQ(SystemManager::IsFirstDiaItemPurcharse(), c.oneTimeBought) << c.storeId;
    }
    EXPECT_EQ(Utilities::Orvell::CreditPurchasedDia("jp.orvell.game.unknown"), nullptr);
}

TEST_F(PurchaseFlow, ThePurchaseEventReadsTheStorePrice) {
    auto& store = UseScriptedStore();
    Init();
    store.connected.RaiseLater(true);
    Step();
    store.productDetails.RaiseLater(true, {{kPack1, "1 Dia (Salvora２)", "", "¥2,000", "JPY"},
                                           {kOneTimePack, "8 Dia", "", "free", "JPY"}});
    Step();
    platform::RecordedAnalytics()->Clear();
    EXPECT_TRUE(Utilities::Orvell::SendPurchaseAnalytics(kPack1));
    EXPECT_FALSE(Utilities::Orvell::SendPurchaseAnalytics(kOneTimePack)) << "a price that is no number";
    EXPECT_FALSE(Utilities::Orvell::SendPurchaseAnalytics("jp.orvell.unknown"));
    const auto& events = platform::RecordedAnalytics()->Events();
    ASSERT_EQ(events.size(), 1u);
    const auto& purchase = std::get<platform::PurchaseEvent>(events[0]);
    EXPECT_DOUBLE_EQ(purchase.price, 2000);
    EXPECT_EQ(purchase.currencyCode, "JPY");
    EXPECT_EQ(purchase.itemName, "1 Dia");
    EXPECT_EQ(purchase.itemType, "Dia");
    EXPECT_EQ(purchase.itemId, kPack1);
}

}  // namespace
