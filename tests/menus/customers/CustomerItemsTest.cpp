// The customer list and its detail: who has come, what each customer wants and whether it
// is stocked, the sibling title's heroine before and after she came, and the tutorial step.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Utilities/ExtendObject.h"
#include "engine/loop/Application.h"
#include "menus/customers/CustomerItems.h"
#include "tables/sheets/Products.h"
#include "../StoryMenusFixture.h"

namespace {

// Opens the customer list and its detail over a prepared save and checks names, pictures, product
// cells and buttons. The stocked products decide whether an ordinary customer has come, and the
// list shows a change in them when it is opened again. Rows and cells are read from the live
// children of their containers, leaving out those about to be destroyed. The list keeps one detail
// object and fills it anew for the chosen customer, so some tests open several customers in a row
// to see that nothing of the previous one remains.
class CustomerListTest : public storytest::StoryMenusTest {
protected:
    CustomerItems* OpenList() {
        DefaultUI::ShowCustomer();
        Step();
        return engine::FindObjectOfType<CustomerItems>();
    }
    static std::vector<CustomerItemsRow*> Rows(CustomerItems* list) {
        std::vector<CustomerItemsRow*> rows;
        for (engine::GameObject* child : list->contentsParent.Get()->children())
            if (auto* row = child->GetComponent<CustomerItemsRow>(); row && !child->IsDestroyPending()) rows.push_back(row);
        return rows;
    }
    // Returns null when the list has no row for the id. OpenDetail uses the result unchecked, so
    // it needs a customer the list shows.
    static CustomerItemsRow* RowOf(CustomerItems* list, int id) {
        for (CustomerItemsRow* row : Rows(list))
            if (row->Customer()->_CustomerID == id) return row;
        return nullptr;
    }
    // Serves both the small cells in a list row and the larger block in the detail, since both
    // hold the same cell component.
    static std::vector<ProductMenuItemsRow*> Cells(engine::GameObject* container) {
        std::vector<ProductMenuItemsRow*> cells;
        for (engine::GameObject* child : container->children())
            if (auto* cell = child->GetComponent<ProductMenuItemsRow>(); cell && !child->IsDestroyPending()) cells.push_back(cell);
        return cells;
    }
    // Adds an entry without looking for an existing one, so the tests use it for products a new
    // player does not have yet.
    static void Stock(int productId) { Save().ProductLevels.push_back(ProductLevel{productId, 1}); }
    static bool Arrived(const ProductMenuItemsRow* cell) {
        // The label has to exist, be switched on and carry the arrival text; a label that is
        // merely present does not count.
        return cell->txtStatus && cell->txtStatus->gameObject()->activeSelf() &&
               cell->txtStatus->text() == uitest::Text(uitest::Key::GoodsArrived);
    }
    // Looks at the node's own switch, not at its parents: a part inside a hidden area can still
    // count as shown.
    static bool Shown(const engine::WeakRef<engine::GameObject>& node) { return node.Get() && node.Get()->activeSelf(); }
    template <class T>
    static bool Shown(const engine::WeakRef<T>& part) { return part.Get() && part.Get()->gameObject()->activeSelf(); }
    // Rows are keyed by text, so customer 3 is looked up as "ID_3". The result is dereferenced at
    // once, so the id has to be in the table.
    static const Tabula::CustomersRow& CustomerRow(int id) { return *Tabula::Customers::Instance().GetRow("ID_" + std::to_string(id)); }
    // Rows further down the list are off screen: their tap handler stands in for the finger.
    CustomerDetail* OpenDetail(CustomerItems* list, int id, bool byFinger = false) {
        if (byFinger) Tap(RowOf(list, id));
        else RowOf(list, id)->OnClickCustomer();
        Step();
        return list->customerDetail.Get();
    }
};

TEST_F(CustomerListTest, TheTenRegularsWithQuestionMarksUntilTheyHaveCome) {
    CustomerItems* list = OpenList();
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (CustomerItemsRow* row : Rows(list)) ids.push_back(row->Customer()->_CustomerID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A new player stocks products 1, 2 and 16: customers 1 and 2 want no more than that.
    for (CustomerItemsRow* row : Rows(list)) {
        const int id = row->Customer()->_CustomerID;
        // The expectation comes from the same check that tells who has come, so the loop alone
        // proves just that the rows agree with it. The fixed results for customers 1, 3 and 10
        // after the loop pin the check itself.
        const bool came = Utilities::ExtendObject::IsCustomerOn(*row->Customer());
        EXPECT_EQ(Shown(row->imgQuestion), !came) << id;
        EXPECT_EQ(Shown(row->imgCharacter), came) << id;
        EXPECT_EQ(row->txtName.Get()->text(), came ? TabulaStringLocalize::Name(*row->Customer()) : "？？？") << id;
        // Customer 10 has no product cells; the others are filled up to nine whatever the number
        // of products they want.
        EXPECT_EQ(Cells(row->contentsParent.Get()).size(), id == 10 ? 0u : 9u) << id;
    }
    EXPECT_TRUE(Utilities::ExtendObject::IsCustomerOn(CustomerRow(1)));
    EXPECT_FALSE(Utilities::ExtendObject::IsCustomerOn(CustomerRow(3)));
    EXPECT_FALSE(Utilities::ExtendObject::IsCustomerOn(CustomerRow(10)));
}

TEST_F(CustomerListTest, FiveWantedProductsThenFourOliveEmptyCells) {
    CustomerItems* list = OpenList();
    // Customer 3 wants five products, which leaves 9 - 5 = 4 cells to be filled with empty ones.
    const auto cells = Cells(RowOf(list, 3)->contentsParent.Get());
    ASSERT_EQ(cells.size(), 9u);
    const std::vector<int> wanted = {1, 2, 3, 4, 6};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(cells[i]->Product(), nullptr) << i;
        EXPECT_EQ(cells[i]->Product()->_ProductID, wanted[i]);
        // Products 1 and 2 are in stock, so this also shows that being stocked does not bring up
        // the label in the list.
        EXPECT_FALSE(Arrived(cells[i])) << "the list marks nothing as arrived";
    }
    for (int i = 5; i < 9; ++i) {
        EXPECT_EQ(cells[i]->Product(), nullptr) << i;
        const auto* ground = cells[i]->gameObject()->GetComponent<engine::Graphic>();
        EXPECT_EQ(ground->color, menus::kEmptyProductCell) << i;
        // Both pictures have to be off, since a cell can show either a drink or a food and an
        // empty one shows neither.
        EXPECT_FALSE(cells[i]->imgDrinkProduct->gameObject()->activeSelf());
        EXPECT_FALSE(cells[i]->imgFoodProduct->gameObject()->activeSelf());
    }
}

// How far a colour is from grey: its largest channel less its smallest.
float Saturation(engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST_F(CustomerListTest, ProductsNotStockedShowGreyOnAGreyedCell) {
    // Drawn pixels are read further down, so the content is loaded before the list is built.
    LoadContent();
    CustomerItems* list = OpenList();
    Step(3);
    const auto cells = Cells(RowOf(list, 3)->contentsParent.Get());
    ProductMenuItemsRow* stocked = cells[0];    // product 1
    // Customer 3's cells follow the order 1, 2, 3, 4, 6, so index 2 is product 3, which a new
    // player does not stock.
    ProductMenuItemsRow* missing = cells[2];    // product 3
    ASSERT_NE(missing->rawImage, nullptr) << "the cell has a ground to grey";
    EXPECT_EQ(missing->rawImage->color, (engine::Color{0.6f, 0.6f, 0.6f, 1})) << "the cell's own ground is greyed";
    EXPECT_EQ(stocked->rawImage->color, engine::Color::white());
    // Here the parents count as well, because the question is whether the shadow is really visible
    // on screen.
    ASSERT_TRUE(missing->imgDrinkProductShadow->gameObject()->activeInHierarchy());
    EXPECT_FALSE(stocked->imgDrinkProductShadow->gameObject()->activeInHierarchy());

    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    const auto middle = [&](engine::Image* image) {
        const engine::Vec2 c = image->transform().GetWorldRect().center();
        // Layout heights are measured from the bottom and pixel rows from the top, so the height
        // is turned over: a centre 300 units up is read 300 rows above the lower edge.
        return pixels->At(int(c.x), int(engine::kReferenceSize.y - c.y));
    };
    // The glass's middle: the drink's colour when stocked, an even light grey when not.
    EXPECT_GT(Saturation(middle(stocked->imgDrinkProduct)), 0.2f);
    const engine::Color grey = middle(missing->imgDrinkProduct);
    // Equal channels give 0, as in (0.6, 0.6, 0.6), while (0.9, 0.5, 0.2) would give 0.7. The
    // small margin leaves room for rounding and blending.
    EXPECT_LT(Saturation(grey), 0.05f) << "a product not stocked shows in its colours";
    // Black has no saturation either, so the brightness is checked too.
    EXPECT_GT(grey.r, 0.5f);
}

TEST_F(CustomerListTest, StockingTheLastProductShowsTheCustomerAtTheNextOpening) {
    // With 1 and 2 from the start and 3 and 4 added, product 6 is the only one still missing from
    // customer 3's five.
    Stock(3);
    Stock(4);
    CustomerItems* list = OpenList();
    EXPECT_TRUE(Shown(RowOf(list, 3)->imgQuestion));
    list->OnClickClose();
    // The closed list gets two frames to go away, so the search in the next OpenList finds the new
    // one.
    Step(2);
    Stock(6);
    list = OpenList();
    CustomerItemsRow* row = RowOf(list, 3);
    EXPECT_FALSE(Shown(row->imgQuestion));
    EXPECT_TRUE(Shown(row->imgCharacter));
    EXPECT_EQ(row->txtName.Get()->text(), TabulaStringLocalize::Name(CustomerRow(3)));
}

TEST_F(CustomerListTest, TheDetailOfACustomerWhoHasNotComeShowsWhatIsNeeded) {
    CustomerItems* list = OpenList();
    // This row is opened with a real tap, which also proves that it can be reached by finger
    // before the customer has come.
    CustomerDetail* detail = OpenDetail(list, 3, true);
    ASSERT_TRUE(detail->gameObject()->activeSelf()) << "a row opens the detail also before the customer came";
    EXPECT_EQ(detail->txtName.Get()->text(), "？？？");
    EXPECT_FALSE(Shown(detail->txtDescription));
    EXPECT_FALSE(Shown(detail->customerParent)) << "no model";
    EXPECT_FALSE(Shown(detail->shareItems));
    EXPECT_FALSE(Shown(detail->contentsTevriParent));
    EXPECT_EQ(detail->txtMenuDescription.Get()->text(), uitest::Text(uitest::Key::Shippingstatus));
    const auto cells = Cells(detail->contentsParent.Get());
    ASSERT_EQ(cells.size(), 9u);
    // Unlike the list, the detail marks stocked products while the customer is still awaited.
    EXPECT_TRUE(Arrived(cells[0])) << "product 1 is stocked";
    EXPECT_TRUE(Arrived(cells[1]));
    EXPECT_FALSE(Arrived(cells[2])) << "product 3 is not";

    Tap(detail->btnClose.Get());
    Step();
    // The detail is switched off, not destroyed, so the pointer stays usable and the next customer
    // opens in the same object.
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen(ui::MenuClass::CustomerItems)) << "the list stays";
}

TEST_F(CustomerListTest, TheDetailOfACustomerWhoCameShowsTheFigureAndTheShareBlock) {
    CustomerItems* list = OpenList();
    CustomerDetail* detail = OpenDetail(list, 1);
    EXPECT_EQ(detail->txtName.Get()->text(), TabulaStringLocalize::Name(CustomerRow(1)));
    EXPECT_EQ(detail->txtDescription.Get()->text(), TabulaStringLocalize::Description(CustomerRow(1)));
    EXPECT_EQ(detail->txtMenuDescription.Get()->text(), uitest::Text(uitest::Key::LikeMenu));
    EXPECT_EQ(detail->modelPath(), "Customers/" + CustomerRow(1)._Object);
    EXPECT_TRUE(Shown(detail->shareItems));
    EXPECT_EQ(detail->shareItems.Get()->TakeCaptureName, "characters.png");
    // The wanted products are in stock here too, but once the customer has come the label has no
    // purpose and stays off.
    for (const auto* cell : Cells(detail->contentsParent.Get())) EXPECT_FALSE(Arrived(cell));
    Step(3);
    // The model path can be read right after opening, but the figure is counted after three more
    // frames. One child also means that it was not placed twice.
    EXPECT_EQ(detail->customerParent.Get()->childCount(), 1u) << "the packaged figure is placed";
}

TEST_F(CustomerListTest, TheHeroineOfTheSiblingTitleBeforeAndAfterHerVisit) {
    {
        CustomerItems* list = OpenList();
        OpenDetail(list, 1);  // a customer with share block and heading first
        CustomerDetail* detail = OpenDetail(list, 10);
        EXPECT_EQ(detail->txtName.Get()->text(), "？？？");
        EXPECT_EQ(detail->txtDescription.Get()->text(), uitest::Text(uitest::Key::Customers_Description_Tevri_Before));
        // Before her visit the path has the suffix "_Shadow"; after it the same name is used
        // without it.
        EXPECT_EQ(detail->modelPath(), "Customers/" + CustomerRow(10)._Object + "_Shadow");
        EXPECT_TRUE(Shown(detail->contentsTevriParent));
        // The parent of the cell container is checked because the whole area is switched off, not
        // just its cells.
        EXPECT_FALSE(detail->contentsParent.Get()->parent()->activeSelf()) << "no product area";
        EXPECT_FALSE(Shown(detail->shareItems)) << "nothing of the earlier customer shows through";
        EXPECT_EQ(detail->txtMenuDescription.Get()->text(), "");

        std::vector<std::string> opened;
        auto previous = engine::Application::SetUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Tap(detail->contentsTevriParent.Get()->FindChild("btnApp"));
        // The replacement writes into a local list, so the previous opener goes back in before the
        // checks, which may leave the test early.
        engine::Application::SetUrlOpener(previous);
        ASSERT_EQ(opened.size(), 1u) << "her container links to the game's page";
        EXPECT_NE(opened[0].find("/aoveth.html"), std::string::npos);

        OpenDetail(list, 3);
        EXPECT_FALSE(Shown(detail->contentsTevriParent)) << "her container goes with her";
        list->OnClickClose();
        Step(2);
    }
    // Customer 10 wants no products, so stock cannot bring her; an album entry does, even one in
    // the Lock state. It has to be there before the list is opened again.
    Unlock(20, Utilities::IllustState::Lock);  // any entry counts
    CustomerItems* list = OpenList();
    EXPECT_FALSE(Shown(RowOf(list, 10)->imgQuestion));
    CustomerDetail* detail = OpenDetail(list, 10);
    EXPECT_EQ(detail->txtName.Get()->text(), TabulaStringLocalize::Name(CustomerRow(10)));
    EXPECT_EQ(detail->txtDescription.Get()->text(), TabulaStringLocalize::Description(CustomerRow(10)));
    EXPECT_EQ(detail->modelPath(), "Customers/" + CustomerRow(10)._Object);
    EXPECT_TRUE(Shown(detail->shareItems));
    EXPECT_FALSE(Shown(detail->contentsTevriParent));
    // The product area stays off for her after the visit as well, since there is still nothing to
    // put into it.
    EXPECT_FALSE(detail->contentsParent.Get()->parent()->activeSelf());
    EXPECT_TRUE(Cells(detail->contentsParent.Get()).empty());
}

TEST_F(CustomerListTest, InTheCustomersTutorialStepTheDetailOpensWithoutClose) {
    // The scene is set before the list opens, so that opening a detail counts as the awaited
    // tutorial action.
    TutorialManager::SetScene(TutorialManager::Scene::Customers);
    CustomerItems* list = OpenList();
    CustomerDetail* detail = OpenDetail(list, 2);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(detail->btnClose));
    // Opening the detail itself moves the tutorial on from Customers to CustomerDetail; no further
    // tap is needed.
    EXPECT_EQ(TutorialManager::GetScene(), TutorialManager::Scene::CustomerDetail);
}

}  // namespace
