// The story screens with the content's pictures, in Japanese and English, compared with
// the goldens: the chat with a picture and a sticker and while it reveals a new thread, the
// album grid and its carousel, the customer list and the detail of a customer who came and
// of one who has not.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CoverFlow.h"
#include "menus/album/IllustsAlbum.h"
#include "menus/chat/ChatItems.h"
#include "menus/customers/CustomerItems.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "StoryMenusFixture.h"

namespace {

class StoryScreens : public storytest::StoryMenusTest {
protected:
    StoryScreens() {
        auto* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
        LoadContent();
        Save().UserName = "Mika";
        Save().LineData.Items.push_back(LineItem{"Level", 2, false});
        for (int id : {1, 2, 3, 5, 8}) Unlock(id, Utilities::IllustState::Normal);
        Unlock(4, Utilities::IllustState::New);
    }
    void Expect(const char* golden) {
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
    }
    static constexpr std::pair<uitest::Language, const char*> kLanguages[] = {{uitest::Language::Japanase, "ja"},
                                                                              {uitest::Language::English, "en"}};
};

TEST_F(StoryScreens, TheChatWithAPictureAndASticker) {
    for (const auto& [language, suffix] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowChat();
        Step(30);
        Expect((std::string("menus_chat_") + suffix).c_str());
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(StoryScreens, TheChatRevealingANewThreadWithBothSpeakers) {
    Save().LineData.Items.push_back(LineItem{"Level", 3, true});
    for (const auto& [language, suffix] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        Save().LineData.Items.back().IsNew = true;
        DefaultUI::ShowChat();
        auto* chat = engine::FindObjectOfType<ChatItems>();
        ASSERT_NE(chat, nullptr);
        for (int line = 0; line < 5; ++line) {  // up to the player's answer
            Step(2);
            chat->OnClickSkip();
        }
        Step(110);  // two seconds after opening: the blinking prompt is at its full colour
        Expect((std::string("menus_chat_reveal_") + suffix).c_str());
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(StoryScreens, TheAlbumGridAndItsCarousel) {
    for (const auto& [language, suffix] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        Unlock(4, Utilities::IllustState::New);
        DefaultUI::ShowAlbum(nullptr);
        Step(30);
        Expect((std::string("menus_album_") + suffix).c_str());
        auto* album = engine::FindObjectOfType<IllustsAlbum>();
        ASSERT_NE(album, nullptr);
        album->DetailShow(Illust(3));
        Step(30);
        Expect((std::string("menus_album_carousel_") + suffix).c_str());
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(StoryScreens, TheCustomerListAndADetail) {
    Save().ProductLevels.push_back(ProductLevel{3, 1});
    for (const auto& [language, suffix] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowCustomer();
        Step(30);
        Expect((std::string("menus_customers_") + suffix).c_str());
        auto* list = engine::FindObjectOfType<CustomerItems>();
        ASSERT_NE(list, nullptr);
        list->ShowCustomerDetail(*Tabula::Customers::Instance().GetRow("ID_1"));
        Step(30);
        Expect((std::string("menus_customer_detail_") + suffix).c_str());
        // Not come yet: what is stocked is marked arrived, what is not is greyed.
        list->ShowCustomerDetail(*Tabula::Customers::Instance().GetRow("ID_3"));
        Step(30);
        Expect((std::string("menus_customer_detail_not_come_") + suffix).c_str());
        DefaultUI::CloseMenus();
        Step(2);
    }
}

}  // namespace
