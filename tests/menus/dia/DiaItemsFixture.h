#pragma once
// The paid-currency shop opened through its opener over the interface root, with a store
// that writes down what it is asked and answers nothing unless told to.
#include <string>
#include <vector>

#include "core/TutorialManager.h"
#include "menus/dia/DiaItems.h"
#include "menus/dia/DiaItemsTemplate.h"
#include "platform/Store.h"
#include "purchase/PurchaseManager.h"
#include "support/ScriptedStore.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/menus/MenuTemplates.h"

namespace diatest {

using Utilities::Orvell::PurchaseManager;

// The store's form of a pack's product id, spelt as the store spells it.
inline std::string StoreId(const char* digits) { return std::string("jp.orvell.game.salvora.aoveth.product.") + digits; }

class DiaItemsTest : public uitest::UiTest {
protected:
    DiaItemsTest() {
        auto owned = std::make_unique<testsupport::ScriptedStore>();
        store = owned.get();
        platform::SetStore(std::move(owned));
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        hooks.Add(menus::InstallDiaItems());
    }
    ~DiaItemsTest() override {
        runtime.End();
        platform::SetStore(nullptr);
    }

    // The store has described these products (store id -> price text).
    static void StoreKnows(const std::vector<std::pair<std::string, std::string>>& prices) {
        auto& list = PurchaseManager::Instance()->ProductList;
        for (const auto& [id, price] : prices) list[id] = {id, "Dia", "Dia", price, price, "JPY"};
    }
    // Opens the shop and lets its first frame run.
    DiaItems* Open() {
        DefaultUI::ShowDiaItems();
        Step();
        return engine::FindObjectOfType<DiaItems>();
    }
    // The pack rows in list order.
    static std::vector<DiaItemRow*> Rows(DiaItems& shop) {
        std::vector<DiaItemRow*> rows;
        for (engine::GameObject* child : shop.contentsParent.Get()->children())
            if (auto* row = child->GetComponent<DiaItemRow>()) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> RowNames(DiaItems& shop) {
        std::vector<std::string> names;
        for (DiaItemRow* row : Rows(shop)) names.push_back(row->gameObject()->name());
        return names;
    }
    static DiaItemRow* Row(DiaItems& shop, const std::string& name) {
        for (DiaItemRow* row : Rows(shop))
            if (row->gameObject()->name() == name) return row;
        return nullptr;
    }
    // The dialogs open now, oldest first.
    static std::vector<DefaultDialog*> Dialogs() {
        std::vector<DefaultDialog*> open;
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown) open.push_back(dialog);
        return open;
    }

    testsupport::ScriptedStore* store = nullptr;
};

}  // namespace diatest
