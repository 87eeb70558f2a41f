// Every text quoted for the language table, compared with the row the game reads. Where a
// stored text departs from its quotation on purpose, the departure is listed once, in
// kMended, with its reason; everything else must read exactly as quoted. Japanese and
// Chinese quotations are compared trimmed, as the rows keep them; English ones as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tables/Tabula.h"

namespace {

constexpr int kEnglish = 1;
const char* const kColumnNames[4] = {"Japanase", "English", "Simplifiedcharacters", "TraditionalChinese"};

struct Quoted {
    const char* key;
    std::array<const char*, 4> texts;  // nullptr: not quoted in that language
};

const Quoted kQuoted[] = {
    // The fourteen keys with format items, in all four languages.
    {"AtHand", {"所持数 {0} 個", "{0} at hand.", "拥有数 {0} 个", "擁有數 {0} 個"}},
    {"TheTopRank", {"このメニューは\n最高ランクになりました。\n\n\n販売価格 {0}円", "The menu is the top rank. \n\n\nSell for {0} yen.", "这个菜单\n达到了最高级别。\n\n\n销售价格 {0} 日元", "這個功能表\n達到了最高級別。\n\n\n銷售價格 {0} 日元"}},
    {"Mr", {"「{0}」様と", "「{0}」,", "「{0}」先生/小姐", "「{0}」先生/小姐"}},
    {"AmountOfMerchandise", {"商品設置数 {0}", "Merchandise {0}.", "商品设置数量 {0}", "商品設置數量 {0}"}},
    {"RequiredChameLevel", {"魅力Level {0} が必要", "Require charm level {0}", "需要魅力等级 {0}", "需要魅力等級 {0}"}},
    {"RequiredCharge", {"費用 {0}", "Charge {0}", "费用 {0}", "費用 {0}"}},
    {"StatusCharmLevel", {"魅力 Level {0} ", "Charm level {0}", "魅力等级 {0}", "魅力等級 {0}"}},
    {"StatusNextLevel", {"Level UPまで {0}/{1}", "{0}/{1} until next level.", "距离升级还需 {0}/{1}", "距離升級還需 {0}/{1}"}},
    {"StatusCharmLevelMax", {"魅力 Level {0} (Max10)", "Charm level {0} (Max10)", "魅力等级 {0} (最大10)", "魅力等級 {0} (最大10)"}},
    {"StatusCharmScore", {"あなたの魅力値 {0}", "Your charm score {0}", "你的魅力值 {0}", "你的魅力值 {0}"}},
    {"AddDiamond", {"ダイヤ {0}個を追加しました。", "Got {0} diamonds.", "追加了个 {0}钻石。", "追加了個 {0}鑽石。"}},
    {"AppVersion", {"バージョン {0}", "Version. {0}", "版本 {0}", "版本 {0}"}},
    {"NromalCardsCount", {"ノーマルカード枚数  {0}／24", "Normal cards {0}／24", "普通卡张数 {0}／24", "普通卡張數 {0}／24"}},
    {"Days", {"{0}日目", "Day {0}", "第{0}天", "第{0}天"}},
    // The four keys with rich-text tags.
    {"ReviewReward", {"アプリのレビューをお願いします！<size=40>\nレビューしていただけると、\nダイヤを１つプレゼント！</size>", "Please review the application.<size=40>\nOne diamond as a gift \nfor reviewing the application.</size>", "麻烦您对我们的应用发表下感想！<size=40>\n如果您发表感想的话，\n可以获得1颗钻石！</size>", "麻煩您對我們的應用發表下感想！<size=40>\n如果您發表感想的話，\n可以獲得1顆鑽石！</size>"}},
    {"MessageShopRemodeled", {"店舗を改装しました！\n<size=42>\nテーブルに置ける商品の最大数と\n新たに入荷できる商品が増えました！</size>", "Shop remodeled! \n<size=42>\nThe max amount of the merchandise\n on the table and the merchandise \nthat can be stocked are incresed.</size>", "店铺改装完成！\n<size=42>\n桌子上可以放置的最大商品数和可以\n进货的商品种类都增加了！</size>。", "店鋪改裝完成！\n<size=42>\n桌子上可以放置的最大商品數和可以\n進貨的商品種類都增加了！</size>。"}},
    {"ShopSpecialDescription", {"Aovethのスペシャルアイテム\n<size=36>\nコンプリートカード獲得には影響ありません</size>", "Aoveth special items of\n<size=36>\nThere is no effect on the complete card acquisition</size>", "Aoveth的特殊道具\n<size=36>\n对完成卡的获得没有影响</size>", "Aoveth的特殊道具\n<size=36>\n對完成卡的獲得沒有影響</size>"}},
    {"InterstialAdStartDialog", {"動画広告を再生しますか？\n\n<color=#ffaa99><size=42>動画を再生していただけると、\nテーブルに商品が一杯でスタートできます！</size></color>", "Do you want to play video ads?\n\n<color=#ff6600><size=40>If you play the video,\nYou can start with the product full at the table!</size></color>", "要播放视频广告吗？\n\n<color=#ff6600><size=40>如果您播放视频广告的话，\n就可以在桌上满是商品的状态下开始！\n</size></color>", "要播放視頻廣告嗎？\n\n<color=#ff6600><size=40>如果您播放視頻廣告的話，\n就可以在桌上滿是商品的狀態下開始！\n</size></color>"}},
    // Keys the code names: their English texts, and a few Japanese ones.
    {"MoneyAtHand", {nullptr, "Money", nullptr, nullptr}},
    {"DiamondAtHand", {nullptr, "Diamond", nullptr, nullptr}},
    {"Yen", {"円", " yen", nullptr, nullptr}},
    {"Piece", {"個", " pieces", nullptr, nullptr}},
    {"PleaseWait", {nullptr, "Please wait…", nullptr, nullptr}},
    {"Yes", {nullptr, "Yes.", nullptr, nullptr}},
    {"ReviewThanks", {nullptr, "Thank you for reviewing the application.\nOne diamond has been given to you.", nullptr, nullptr}},
    {"No", {nullptr, "No.", nullptr, nullptr}},
    {"AppImprove", {nullptr, "Tell us if there's anything\nwe can improve.", nullptr, nullptr}},
    {"TapTheFloatingHeart", {nullptr, "Tap the floating ♡", nullptr, nullptr}},
    {"NormalCardsAmount", {nullptr, "The amount of normal cards.", nullptr, nullptr}},
    {"SpecialCards", {nullptr, "Special cards.", nullptr, nullptr}},
    {"Waiter", {nullptr, "Waiter", nullptr, nullptr}},
    {"Owner", {nullptr, "Owner", nullptr, nullptr}},
    {"RequiredShopLevel", {nullptr, "Required shop level", nullptr, nullptr}},
    {"RankUp", {nullptr, "Rank up.", nullptr, nullptr}},
    {"NotInStock", {nullptr, "Not in stock.", nullptr, nullptr}},
    {"GoodsArriving", {nullptr, "Goods arrived.", nullptr, nullptr}},
    {"ComeToTheStore", {"が来店可能になりました。", " may come to the store. ", nullptr, nullptr}},
    {"GoodsArrived", {nullptr, "Arrived", nullptr, nullptr}},
    {"Version", {nullptr, "Version.", nullptr, nullptr}},
    {"NameChanged", {nullptr, "Name changed.", nullptr, nullptr}},
    {"MessageWaiterToBoss1", {nullptr, "Boss, Aoveth became charmer recently.", nullptr, nullptr}},
    {"MessageWaiterToBoss2", {nullptr, "Store remodeled and the customers have incresed rapidly.", nullptr, nullptr}},
    {"MessageWaiterToBoss3", {nullptr, "I heard Aoveth needs one hundred million for her dream.\nWill she succeed?", nullptr, nullptr}},
    {"MessageBossToWaiter1", {nullptr, "Yes. With some help.", nullptr, nullptr}},
    {"CurrentlyNotAvailable", {nullptr, "Currently not available.", nullptr, nullptr}},
    {"CharmLevelUpItem", {nullptr, "Charm level up item.", nullptr, nullptr}},
    {"PrivilegeCardItem", {nullptr, "Privilege card item.", nullptr, nullptr}},
    {"OpenAlbumScreen", {nullptr, "Privilege card as a gift.\nPlease check your album.", nullptr, nullptr}},
    {"Purchased", {nullptr, "Purchased.", nullptr, nullptr}},
    {"CharmLevelUp", {nullptr, "Charm level up!", nullptr, nullptr}},
    {"OpenChatScreen", {nullptr, "Aoveth has reported.\nPlease open the chat screen.", nullptr, nullptr}},
    {"ThanksBirthDay", {nullptr, "Thank you for playing a lot!\nHere's the birthday\ngift from the store!", nullptr, nullptr}},
    {"OneHundredMillion", {nullptr, "Congratulations! \nOne hundred million yen\ngoal has accomplished!", nullptr, nullptr}},
    {"ThreeHundredMillion", {nullptr, "Congratulations! \nThree hundred million yen\ngoal has accomplished!", nullptr, nullptr}},
    {"AllCardCollected", {nullptr, "Congratulations! \nAll card have been collected!", nullptr, nullptr}},
    {"TutorialMerchandiseFinger", {nullptr, "Slide the merchandise with finger.", nullptr, nullptr}},
    {"TapHeart", {nullptr, "Tap ♡", nullptr, nullptr}},
    {"HitHeartRepeatedly", {nullptr, "Hit ♡ repeatedly.", nullptr, nullptr}},
    {"TapPhone", {nullptr, "Tap the phone", nullptr, nullptr}},
    {"TapHere", {nullptr, "Tap here.", nullptr, nullptr}},
    {"GetMerchandise", {nullptr, "Get the merchandise.", nullptr, nullptr}},
    {"DastrelComming", {nullptr, "Zaru is in the house.\nIt's going to be busy so good luck.", nullptr, nullptr}},
    {"DastrelCalling", {nullptr, "You want Zaru?", nullptr, nullptr}},
    {"CanCallTimes", {nullptr, "Times you can call.", nullptr, nullptr}},
    {"Time", {nullptr, "Time.", nullptr, nullptr}},
    {"DastrelCallingDiamond", {nullptr, "Use one diamond to call Zaru?", nullptr, nullptr}},
    {"NoDiamonds", {nullptr, "No diamonds.", nullptr, nullptr}},
    {"NoItems", {nullptr, "No items.", nullptr, nullptr}},
    {"CallUsingOneDIamond", {nullptr, "You can call using one diamond.", nullptr, nullptr}},
    {"TutorialWaiterMessage1", {nullptr, "Business is also important\nfor the store's prosperity!", nullptr, nullptr}},
    {"TutorialWaiterMessage2", {nullptr, "Raising the store with using SNS!\nYou will get an item as a gift to call\nZaru if you do the business hard!", nullptr, nullptr}},
    {"MovieMessageTitle", {nullptr, "Information.", nullptr, nullptr}},
    {"MovieMessage", {nullptr, "You can contact Zaru\nafter watching the short video.", nullptr, nullptr}},
    {"MovieWatch", {nullptr, "Watch", nullptr, nullptr}},
    {"MoveReward", {nullptr, "One extra time of calling Zaru\nhas been increased!", nullptr, nullptr}},
    {"MoveClose", {nullptr, "Close", nullptr, nullptr}},
    {"Tevri", {nullptr, "Aoveth", nullptr, nullptr}},
    {"DiamondCalling", {nullptr, "Use a diamond.", nullptr, nullptr}},
    {"Shippingstatus", {nullptr, "Shipping status necessary to visit", nullptr, nullptr}},
    {"LikeMenu", {nullptr, "Like menu", nullptr, nullptr}},
    {"Close", {nullptr, "Close", nullptr, nullptr}},
    {"After", {nullptr, "After", nullptr, nullptr}},
    {"Retry", {nullptr, "Retry", nullptr, nullptr}},
    {"Cancel", {nullptr, "Cancel", nullptr, nullptr}},
    {"NetworkErrorMessage", {nullptr, "Network connection error\nPlease check your network environment.", nullptr, nullptr}},
    {"ContactUsUnderMessage", {nullptr, "The following content is as it is", nullptr, nullptr}},
    {"Diamond", {nullptr, "Diamond", nullptr, nullptr}},
    {"EventTicket", {nullptr, "Event tickets", nullptr, nullptr}},
    {"FirstTime", {"初回", "First ", nullptr, nullptr}},
    {"BonusCard", {nullptr, "bonus card", nullptr, nullptr}},
    {"Get", {nullptr, "Get!!", nullptr, nullptr}},
    {"OnlyOnce", {nullptr, "Only once", nullptr, nullptr}},
    {"InterstialAdStartBoy", {nullptr, "Please wait for the next customer ...\n\nWould you like to see a video ad if you do not mind?\nAfter finishing watching you will have plenty of orders!", nullptr, nullptr}},
    {"DontDisplayToday", {nullptr, "Don't display today.", nullptr, nullptr}},
    {"FailedDownloadMessage",
     {"初期データのダウンロードに失敗しました。\nネットワーク環境を確認して\n【リトライ】を押してください。",
      "Failed to download the initial data.\nConfirm the network environment.\nClick the \"Retry\"", nullptr, nullptr}},
    // Shop item names.
    {"ItemID_1", {nullptr, "Normal cosmetics.", nullptr, nullptr}},
    {"ItemID_2", {nullptr, "Fashion nail salon.", nullptr, nullptr}},
    {"ItemID_3", {nullptr, "Beauty salon with charisma.", nullptr, nullptr}},
    {"ItemID_4", {nullptr, "The yoga school people talk about.", nullptr, nullptr}},
    {"ItemID_5", {nullptr, "Cute dress.", nullptr, nullptr}},
    {"ItemID_6", {nullptr, "Amazing jewelry.", nullptr, nullptr}},
    {"ItemID_7", {nullptr, "Fashionable clothes.", nullptr, nullptr}},
    {"ItemID_8", {nullptr, "Popular bag.", nullptr, nullptr}},
    {"ItemID_9", {nullptr, "Expensive watch.", nullptr, nullptr}},
    {"ItemID_10", {nullptr, "a round-the-world trip.", nullptr, nullptr}},
    {"ItemID_11", {nullptr, "Delicious Suites.", nullptr, nullptr}},
    {"ItemID_12", {nullptr, "Shiny necklace.", nullptr, nullptr}},
    {"ItemID_13", {nullptr, "Tall manshion", nullptr, nullptr}},
    {"ItemID_14", {nullptr, "Luxury watches", nullptr, nullptr}},
    {"ItemID_15", {nullptr, "Highrise condominium.", nullptr, nullptr}},
    {"ItemID_16", {nullptr, "Date1", nullptr, nullptr}},
    {"ItemID_17", {nullptr, "Date2", nullptr, nullptr}},
    {"ItemID_18", {nullptr, "Date3", nullptr, nullptr}},
    {"ItemID_19", {nullptr, "Date4", nullptr, nullptr}},
    {"ItemID_20", {nullptr, "Date5", nullptr, nullptr}},
    {"ItemID_21", {nullptr, "Date6", nullptr, nullptr}},
    // Tips.
    {"TipsID_1", {nullptr, "It's OK to use the product\nin common level!", nullptr, nullptr}},
    {"TipsID_2", {nullptr, "If the level of the store\nis improved, Zaru will come to the store more often!", nullptr, nullptr}},
    {"TipsID_3", {nullptr, "The sales in SNS\nis only once per day!", nullptr, nullptr}},
    {"TipsID_4", {nullptr, "I’ll save one hundred million yen in order to achieve my dream!", nullptr, nullptr}},
    {"TipsID_5", {nullptr, "Use the event effectively!", nullptr, nullptr}},
    {"TipsID_6", {nullptr, "If we renovate the store, products will be placed everywhere!", nullptr, nullptr}},
    {"TipsID_7", {nullptr, "Check Twitter!", nullptr, nullptr}},
    {"TipsID_8", {nullptr, "Aoveth’s Line stamp is selling!", nullptr, nullptr}},
    {"TipsID_9", {nullptr, "If there's a lot of products,\nslide the finger!", nullptr, nullptr}},
    {"TipsID_10", {nullptr, "Let’s check the reports\nfrom the waiter!", nullptr, nullptr}},
    {"TipsID_11", {nullptr, "If you can save three hundred million , you can get a new card!", nullptr, nullptr}},
    {"TipsID_12", {nullptr, "If you can collect all of the cards and you can get the complete card!", nullptr, nullptr}},
    {"TipsID_13", {nullptr, "If you collect hearts,\nsomething may happen!", nullptr, nullptr}},
    {"TipsID_14", {nullptr, "Zaru，products for the event have come out!", nullptr, nullptr}},
    {"TipsID_15", {nullptr, "Come on, customers also changed!", nullptr, nullptr}},
    {"TipsID_16", {nullptr, "Before customers change,\nlet’s collect all the products!", nullptr, nullptr}},
    {"TipsID_17", {nullptr, "If the attractiveness doesn’t improve, the renovation\nis also impossible!", nullptr, nullptr}},
    {"TipsID_18", {nullptr, "If we do store renovation,\na lot of products can be placed!", nullptr, nullptr}},
    {"TipsID_19", {nullptr, "In the upper right corner of the chat page, there is an album!", nullptr, nullptr}},
    {"TipsID_20", {nullptr, "Buy items on sale.\nThere is a report with card\nfrom Aoveth!", nullptr, nullptr}},
    {"TipsID_21", {nullptr, "If the attractiveness improves, Aoveth's clothes will also be changed!", nullptr, nullptr}},
    {"TipsID_22", {nullptr, "You can give a call to Zaru\nwith diamond!", nullptr, nullptr}},
};

struct Mended {
    const char* key;
    int column;
    const char* quoted;
    const char* stored;
    const char* why;
};

// The one list of deliberate departures from the quotations.
const Mended kMended[] = {
    {"Mr", 2, "「{0}」先生/小姐", "「{0}」先生/小姐、", "the product menu drops the joined names' last character: it must be a separator"},
    {"Mr", 3, "「{0}」先生/小姐", "「{0}」先生/小姐、", "the product menu drops the joined names' last character: it must be a separator"},
    {"RequiredChameLevel", kEnglish, "Require charm level {0}", "Required charm level {0}", "grammar"},
    {"MessageShopRemodeled", kEnglish,
     "Shop remodeled! \n<size=42>\nThe max amount of the merchandise\n on the table and the merchandise \nthat can be stocked are incresed.</size>",
     "Shop remodeled! \n<size=42>\nThe max amount of the merchandise\n on the table and the merchandise \nthat can be stocked are increased.</size>",
     "spelling"},
    {"InterstialAdStartDialog", kEnglish,
     "Do you want to play video ads?\n\n<color=#ff6600><size=40>If you play the video,\nYou can start with the product full at the table!</size></color>",
     "Do you want to play video ads?\n\n<color=#ff6600><size=40>If you play the video,\nyou can start with the product full at the table!</size></color>",
     "the sentence goes on after the comma"},
    {"NormalCardsAmount", kEnglish, "The amount of normal cards.", "The amount of normal cards. ",
     "the album appends the count directly: the blank keeps them apart"},
    {"MessageWaiterToBoss1", kEnglish, "Boss, Aoveth became charmer recently.", "Boss, Aoveth became charmer recently. ",
     "the waiter's three lines are joined without a separator"},
    {"MessageWaiterToBoss2", kEnglish, "Store remodeled and the customers have incresed rapidly.",
     "Store remodeled and the customers have increased rapidly. ", "spelling; joined like the line before"},
    {"AllCardCollected", kEnglish, "Congratulations! \nAll card have been collected!",
     "Congratulations! \nAll cards have been collected!", "grammar"},
    {"ItemID_11", kEnglish, "Delicious Suites.", "Delicious Sweets.", "spelling"},
    {"ItemID_13", kEnglish, "Tall manshion", "Tall mansion", "spelling"},
    {"TipsID_11", kEnglish, "If you can save three hundred million , you can get a new card!",
     "If you can save three hundred million, you can get a new card!", "stray blank before the comma"},
    {"TipsID_14", kEnglish, "Zaru，products for the event have come out!", "Zaru, products for the event have come out!",
     "a full-width comma in English"},
};

const Tabula::LanguagesRow* Row(const std::string& key) {
    const auto& table = Tabula::Languages::Instance();
    const auto at = std::find(table.rowNames.begin(), table.rowNames.end(), key);
    return at == table.rowNames.end() ? nullptr : &table.Rows[std::size_t(at - table.rowNames.begin())];
}

const std::string& Text(const Tabula::LanguagesRow& row, int column) {
    const std::string* texts[4] = {&row._Japanase, &row._English, &row._Simplifiedcharacters, &row._TraditionalChinese};
    return *texts[column];
}

const Mended* MendOf(const std::string& key, int column) {
    for (const auto& mend : kMended)
        if (mend.key == key && mend.column == column) return &mend;
    return nullptr;
}

TEST(QuotedTexts, EveryQuotedTextReadsAsQuotedOrAsItsListedMend) {
    std::vector<const Mended*> used;
    for (const auto& quoted : kQuoted) {
        const auto* row = Row(quoted.key);
        ASSERT_NE(row, nullptr) << quoted.key;
        for (int column = 0; column < 4; ++column) {
            if (!quoted.texts[column]) continue;
            SCOPED_TRACE(std::string(quoted.key) + " " + kColumnNames[column]);
            std::string expected = quoted.texts[column];
            if (column != kEnglish) expected = std::string(Tabula::cells::TrimWhiteSpace(expected));
            if (const Mended* mend = MendOf(quoted.key, column)) {
                EXPECT_EQ(mend->quoted, expected) << "the mend departs from another text";
                expected = mend->stored;
                used.push_back(mend);
            }
            EXPECT_EQ(Text(*row, column), expected) << (MendOf(quoted.key, column) ? MendOf(quoted.key, column)->why : "");
        }
    }
    // A mend without its quotation would put nothing right.
    for (const auto& mend : kMended)
        EXPECT_EQ(std::count(used.begin(), used.end(), &mend), 1) << mend.key << " " << kColumnNames[mend.column];
}

}  // namespace
