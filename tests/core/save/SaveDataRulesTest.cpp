// The rules of the save data, on the settable wall clock: reset, cooldowns, the day rules,
// the login bonus, the launch-time catch-up, appeal points, review level, items,
// illustrations and the customer and product queries.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/PrefKey.h"
#include "core/save/SaveData.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Levels.h"
#include "tables/sheets/Lines.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

using engine::DateTime;
using Utilities::IllustState;
using Scene = TutorialManager::Scene;

// The fixed "now" that SetUp puts on the clock. Midday leaves twelve hours on either side, so a
// shift of a few hours, such as the eight in the cooldown tests, stays clear of midnight.
const DateTime kNoon(2026, 3, 5, 12, 0, 0);

// GoogleTest builds a new fixture for each test, so a test can move the clock, change the scene or
// use up random numbers without touching the next one. What outlives the fixture is process-wide
// state, which SetUp and TearDown put back.
class SaveDataRules : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a test makes a SaveData, because a new save takes its creation date and
        // several stamps from this clock.
        engine::WallClock::Set(kNoon);
        // Catch-up orders pick their product at random. A fixed seed makes a failing pick repeat
        // on the next run.
        engine::Random::Seed(99);
        // The illustration test counts events from zero, so what an earlier test recorded must not
        // show up in this one.
        platform::SetAnalytics(nullptr);
        // The cooldown queries and the interstitial gate answer false in the unfinished tutorial
        // scenes tried below, which would hide the rule under test. Tests about such scenes change
        // this themselves.
        TutorialManager::SetScene(Scene::Completed);
    }
    // Runs after a failed assertion too, so a stopped clock does not leak into other suites of the
    // same program.
    void TearDown() override { engine::WallClock::UseSystemClock(); }

    // Hands out the recorder's own list, so a second call sees events added since the first. A
    // reference to one element should not be kept across another recorded event, since the vector
    // may move its elements when it grows.
    static const std::vector<platform::AnalyticsEvent>& Events() { return platform::RecordedAnalytics()->Events(); }

    // As a member it exists before SetUp and is destroyed after TearDown, so the folder is there
    // for the whole test.
    testsupport::TempDataFolder folder_;
};

// Gives the fields values that differ from a fresh save, then resets. Without that, a field that
// Initalize forgot would still compare equal to its default and the test would pass.
TEST_F(SaveDataRules, InitalizeResetsTheGameButKeepsDiaNameAndIdentity) {
    SaveData save;
    // Copied before the reset. Comparing the save with itself afterwards could not show a changed
    // key.
    const SystemData identity = save.SystemData;
    save.Dia = 7;
    save.UserName = "Mia";
    save.Money = 900;
    save.ShopID = 3;
    save.AppealLevel = 6;
    save.AppealPoint = 50000;
    save.EventTicket = 2;
    save.NextReviewAppealLevel = 9;
    save.TableData.CustomerID = 5;
    save.LineData.SetItem("Level", 2);
    save.LoginData.CurrentLoginDay = 4;
    save.UnlockIllusts.push_back({3, IllustState::Normal});
    save.UnlockCustomers.push_back({2, Utilities::CustomerState::Entry});
    save.ProductLevels.push_back({4, 9});
    save.CanPurchaseItemIDs.push_back(2);
    save.LastShareTime = kNoon;
    save.LastMovieIntersTime = kNoon;

    // Separates the two dates: a kept CreatedDate still reads 12:00, while stamps renewed by the
    // reset are based on 17:00.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(5));
    save.Initalize();
    const DateTime now = kNoon.AddHours(5);
    EXPECT_EQ(save.Dia, 7);
    EXPECT_EQ(save.UserName, "Mia");
    EXPECT_EQ(save.SystemData.SecretKey, identity.SecretKey);
    EXPECT_EQ(save.SystemData.CreatedDate, kNoon);
    EXPECT_EQ(save.Money, 0);
    EXPECT_EQ(save.ShopID, 1);
    EXPECT_EQ(save.AppealLevel, 1);
    EXPECT_EQ(save.AppealPoint, 0);
    EXPECT_EQ(save.EventTicket, 0);
    EXPECT_EQ(save.NextReviewAppealLevel, 4);
    EXPECT_EQ(save.TableData.CustomerID, 1);
    EXPECT_EQ(save.TableData.ProductCallTimeCount, 9.5f);
    EXPECT_EQ(save.TableData.CustomerChangeTimeCount, 180.0f);
    EXPECT_TRUE(save.LineData.Items.empty());
    EXPECT_EQ(save.LoginData.CurrentLoginDay, 1);
    // The minimum date stands for "never". CheckLoginBonus and ResumeTableItems both treat it as
    // no earlier login.
    EXPECT_EQ(save.LoginData.LastLoginDateTime, DateTime::MinValue());
    EXPECT_EQ(save.LastShareTime, DateTime::MinValue());
    // A day back is longer than the longest movie cooldown of 8 hours, so both movie offers are
    // ready right after a reset. The customer event is stamped with the present instead and has to
    // wait its full time.
    EXPECT_EQ(save.LastMovieEventTime, now.AddDays(-1));
    EXPECT_EQ(save.LastMovieVibeTime, now.AddDays(-1));
    EXPECT_EQ(save.LastMovieIntersTime, DateTime::MinValue());
    EXPECT_EQ(save.LastCustomerEventTime, now);
    ASSERT_EQ(save.UnlockIllusts.size(), 1u);
    EXPECT_EQ(save.UnlockIllusts[0].IllustID, 1);
    EXPECT_EQ(save.UnlockIllusts[0].Status, IllustState::New);
    EXPECT_TRUE(save.UnlockCustomers.empty());
    // The starting stock is products 1, 2 and 16. The catch-up tests below rely on the same three.
    ASSERT_EQ(save.ProductLevels.size(), 3u);
    EXPECT_EQ(save.ProductLevels[2].ProductID, 16);
    EXPECT_EQ(save.CanPurchaseItemIDs, std::vector<std::int32_t>{1});
}

// The rows pin these waits: 8 hours for the movie at shops 1 and 2, 4 at shop 3 and 2 at shop 4;
// 12 hours for the customer event, 8 at shop 3 and 6 at shop 4. Shop 7 gets the same 12 hours as
// shop 1. The limit is inclusive: 7.99 hours is too early, exactly 8 is enough.
TEST_F(SaveDataRules, CooldownsFollowTheShopGrade) {
    using Query = bool (SaveData::*)() const;
    // Ties a query to the stamp it reads through pointers to members, so one loop can set the
    // stamp and ask the question for three different rules.
    struct Rule {
        const char* name;
        Query query;
        DateTime SaveData::*stamp;
    };
    const Rule movie{"CanMovieEvent", &SaveData::CanMovieEvent, &SaveData::LastMovieEventTime};
    const Rule vibe{"CanMovieVibration", &SaveData::CanMovieVibration, &SaveData::LastMovieVibeTime};
    const Rule event{"CanCustomerSpecialEvent", &SaveData::CanCustomerSpecialEvent, &SaveData::LastCustomerEventTime};
    const struct {
        // A reference to one of the three rules above, which therefore have to be declared before
        // the table and outlive it.
        const Rule& rule;
        int shop;
        double hoursAgo;
        bool expected;
    } cases[] = {
        {movie, 1, 7.99, false}, {movie, 1, 8, true},   {movie, 2, 8, true},    {movie, 3, 3.99, false},
        {movie, 3, 4, true},     {movie, 4, 1.99, false}, {movie, 4, 2, true},  {vibe, 1, 8, true},
        {vibe, 3, 3.99, false},  {vibe, 4, 2, true},    {event, 1, 11.99, false}, {event, 1, 12, true},
        {event, 3, 7.99, false}, {event, 3, 8, true},   {event, 4, 6, true},    {event, 4, 5.99, false},
        {event, 7, 12, true},    {movie, 4, -1, false},  // a stamp in the future is no cooldown passed
    };
    for (const auto& c : cases) {
        // A new save per row keeps the stamps and shop of one row from deciding the next.
        SaveData save;
        save.ShopID = c.shop;
        // The minus sign turns "hours ago" into a past stamp. The row with -1 thus becomes 13:00,
        // one hour ahead of the clock.
        save.*(c.rule.stamp) = kNoon.AddHours(-c.hoursAgo);
        // The inner parentheses are required, because a call binds tighter than the
        // pointer-to-member operator.
        EXPECT_EQ((save.*(c.rule.query))(), c.expected) << c.rule.name << " shop " << c.shop << " " << c.hoursAgo << " h";
    }

    // Nothing cools down during the tutorial.
    TutorialManager::SetScene(Scene::Outro);
    SaveData save;
    // Thirty days is far beyond the longest wait, so a false answer here can come from the
    // tutorial scene alone.
    save.LastMovieEventTime = save.LastMovieVibeTime = save.LastCustomerEventTime = kNoon.AddDays(-30);
    EXPECT_FALSE(save.CanMovieEvent());
    EXPECT_FALSE(save.CanMovieVibration());
    EXPECT_FALSE(save.CanCustomerSpecialEvent());
}

// Follows one save through time, where the table above sets stamps by hand. It shows that the Play
// methods write the stamps that the Can queries read.
TEST_F(SaveDataRules, FreshSaveOffersTheMovieAtOnceAndTheEventCustomerAfterTwelveHours) {
    SaveData save;
    EXPECT_TRUE(save.CanMovieEvent());
    EXPECT_TRUE(save.CanMovieVibration());
    EXPECT_FALSE(save.CanCustomerSpecialEvent());
    save.PlayMovieEvent();
    EXPECT_FALSE(save.CanMovieEvent());
    EXPECT_TRUE(save.CanMovieVibration());  // separate stamps
    // Eight hours is short of the 12 that shop 1 asks for, but exactly the 8 of shop 3. Changing
    // the shop below therefore flips the answer with no further time passing.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(8));
    EXPECT_FALSE(save.CanCustomerSpecialEvent());
    save.ShopID = 3;  // read at each query
    EXPECT_TRUE(save.CanCustomerSpecialEvent());
    // Stamps the current time, so the eight-hour wait starts over and the query turns false at
    // once.
    save.PlayCustomerSpecialEvent();
    EXPECT_FALSE(save.CanCustomerSpecialEvent());
}

TEST_F(SaveDataRules, ShareBonusComparesOnlyTheDayOfTheMonth) {
    SaveData save;
    // A fresh save holds the minimum date, which falls on day 1 of its month. The clock says day
    // 5, so the days differ and the bonus is open.
    EXPECT_TRUE(save.IsShareBonus());
    engine::WallClock::Set(DateTime(2026, 3, 5, 10, 0, 0));
    save.TakeShareBonus();
    EXPECT_EQ(save.EventTicket, 1);
    // The stamp is on day 5. Midnight of 6 March opens the bonus after 14 hours, while 5 April and
    // 5 March of the next year answer false because the day number is 5 again.
    const struct {
        DateTime when;
        bool expected;
    } cases[] = {
        {DateTime(2026, 3, 5, 23, 59, 59), false}, {DateTime(2026, 3, 6, 0, 0, 0), true},
        {DateTime(2026, 4, 5, 12, 0, 0), false},   {DateTime(2026, 4, 6, 12, 0, 0), true},
        {DateTime(2027, 3, 5, 12, 0, 0), false},
    };
    for (const auto& c : cases) {
        engine::WallClock::Set(c.when);
        EXPECT_EQ(save.IsShareBonus(), c.expected) << c.when.ToInvariantString();
    }
}

// CanMovieInterstital is a query with a side effect: outside the tutorial, a call advances the
// counter held by the manager. The number of calls in this test is therefore part of what it
// checks.
TEST_F(SaveDataRules, MovieInterstitialGate) {
    SaveData save;
    // The counter is the application manager's, as at launch.
    const auto manager = std::make_unique<SystemManager>();
    // Register gets a plain pointer while the unique_ptr stays the owner, so the manager has to
    // live until the last call of the test.
    SystemManager::Register(manager.get());

    TutorialManager::SetScene(Scene::MafieEvent);
    EXPECT_FALSE(save.CanMovieInterstital());
    // A new manager starts at 4, one short of due. The refused call during the tutorial must leave
    // that number alone.
    EXPECT_EQ(SystemManager::Ads()->interstitialCounter, 4);  // not even counted

    TutorialManager::SetScene(Scene::Completed);
    std::vector<bool> answers;
    for (int i = 0; i < 6; ++i) answers.push_back(save.CanMovieInterstital());
    // Starting from 4, the first read makes 5 and is due, which starts the count again. The next
    // four reads give false and the sixth is due once more.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, true}));

    // Not again today: the counter still runs, the day of the month decides.
    save.DontDisplayTodayMovieInterstital();
    // The sixth read above restarted the count, so these four bring it to 4 and the next one is
    // due.
    for (int i = 0; i < 4; ++i) save.CanMovieInterstital();
    EXPECT_FALSE(save.CanMovieInterstital());  // fifth read: due, but today
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    // The read refused because of the day used up its turn as well, so four more are needed before
    // the fifth can answer true on the new day.
    for (int i = 0; i < 4; ++i) save.CanMovieInterstital();
    EXPECT_TRUE(save.CanMovieInterstital());
    // Neither the gate nor the "not today" call touches this stamp, so the refusal for today is
    // not remembered in this field.
    EXPECT_EQ(save.LastMovieIntersTime, DateTime::MinValue());
}

// Dates are compared, not elapsed hours: 23:59 to 00:01 is the next day. CurrentLoginDay runs from
// 1 to 7 and wraps, while SerialLoginDay keeps counting, so day 7 with a run of 13 becomes 1 and
// 14. Skipping a date, as from 3 to 5 March, sets both back to 1.
TEST_F(SaveDataRules, LoginBonusCountsCalendarDays) {
    const struct {
        const char* name;
        DateTime last, now;
        int day, serial;
        bool due;
        int dayAfter, serialAfter;
    } cases[] = {
        {"first check", DateTime::MinValue(), kNoon, 1, 1, true, 1, 1},
        {"next day, two minutes later", DateTime(2026, 3, 4, 23, 59, 0), DateTime(2026, 3, 5, 0, 1, 0), 3, 3, true, 4, 4},
        {"day 7 wraps", DateTime(2026, 3, 4, 8, 0, 0), kNoon, 7, 13, true, 1, 14},
        {"a missed day", DateTime(2026, 3, 3, 23, 0, 0), kNoon, 5, 9, true, 1, 1},
        {"across a month", DateTime(2026, 2, 28, 12, 0, 0), DateTime(2026, 3, 1, 1, 0, 0), 2, 2, true, 3, 3},
        {"same day", DateTime(2026, 3, 5, 0, 0, 1), kNoon, 5, 9, false, 5, 9},
        {"clock set back", DateTime(2026, 3, 7, 9, 0, 0), kNoon, 5, 9, false, 5, 9},
    };
    for (const auto& c : cases) {
        // CheckLoginBonus reads the clock itself, so the row's time has to be in place before the
        // call.
        engine::WallClock::Set(c.now);
        LoginData login;
        login.LastLoginDateTime = c.last;
        login.CurrentLoginDay = c.day;
        login.SerialLoginDay = c.serial;
        EXPECT_EQ(login.CheckLoginBonus(), c.due) << c.name;
        EXPECT_EQ(login.CurrentLoginDay, c.dayAfter) << c.name;
        EXPECT_EQ(login.SerialLoginDay, c.serialAfter) << c.name;
        // The stamp moves to the present even when no bonus is due. After the clock is set back
        // from 7 to 5 March, the next check therefore counts from the 5th.
        EXPECT_EQ(login.LastLoginDateTime, c.now) << c.name;
    }
}

// Keeps the order of the list, so a comparison checks which areas are taken and also the sequence
// in which orders were placed.
std::vector<std::int32_t> Areas(const SaveData& save) {
    std::vector<std::int32_t> areas;
    for (const auto& item : save.TableData.TableItems) areas.push_back(item.AreaIndex);
    return areas;
}

// The order counter climbs to 9.5 and the customer counter falls. With 4.0 on the counter and 30 s
// away, orders come due after 5.5, 15 and 24.5 s, which leaves 5.5 on the counter. New orders take
// the lowest free area, up to the ten of shop 1. A long absence stops the customer counter at 20
// if it started well above that, or at 5 from 19.9 or 12.
TEST_F(SaveDataRules, CatchUpCreditsTheTimeAway) {
    const struct {
        const char* name;
        double secondsAway;
        float orderCounter, customerCounter;
        std::vector<std::int32_t> areasBefore, areasAfter;
        float orderAfter, customerAfter;
    } cases[] = {
        {"30 s", 30, 4.0f, 150, {}, {0, 1, 2}, 5.5f, 120},
        {"3 s: no order yet", 3, 4.0f, 150, {}, {}, 4.0f, 147},
        {"exactly due", 5.5, 4.0f, 150, {}, {0}, 0.0f, 144.5f},
        {"around standing orders", 30, 4.0f, 150, {0, 2}, {0, 2, 1, 3, 4}, 5.5f, 120},
        {"an hour: 150 stops at 20", 3600, 4.0f, 150, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, std::fmod(3594.5f, 9.5f), 20},
        {"an hour: 12 stops at 5", 3600, 9.5f, 12, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, std::fmod(3600.0f, 9.5f), 5},
        {"an hour: 19.9 stops at 5", 3600, 9.5f, 19.9f, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, std::fmod(3600.0f, 9.5f), 5},
        {"a full table takes no more", 600, 9.5f, 150, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         std::fmod(600.0f, 9.5f), 20},
        {"clock set back 100 s", -100, 4.0f, 150, {}, {}, 4.0f, 250},
    };
    for (const auto& c : cases) {
        SaveData save;
        // A negative time away puts the last login ahead of the clock. That row places no order,
        // and its customer counter grows from 150 to 250.
        save.LoginData.LastLoginDateTime = kNoon.AddSeconds(-c.secondsAway);
        save.TableData.ProductCallTimeCount = c.orderCounter;
        save.TableData.CustomerChangeTimeCount = c.customerCounter;
        for (const std::int32_t area : c.areasBefore) save.TableData.TableItems.push_back({1, area});
        save.ResumeTableItems();
        EXPECT_EQ(Areas(save), c.areasAfter) << c.name;
        // Compared with a small tolerance, since the remainder of a long absence goes through
        // floating-point arithmetic. An hour from 4.0, for example, leaves 3594.5 modulo 9.5,
        // which is 3.5.
        EXPECT_FLOAT_EQ(save.TableData.ProductCallTimeCount, c.orderAfter) << c.name;
        EXPECT_FLOAT_EQ(save.TableData.CustomerChangeTimeCount, c.customerAfter) << c.name;
        // The product is a random pick, so the test checks the set it may come from: what customer
        // 1 wants among the stocked products.
        for (const auto& item : save.TableData.TableItems)
            EXPECT_TRUE(item.ProductID == 1 || item.ProductID == 2 || item.ProductID == 16) << c.name;
    }
}

// The last login is still the minimum date here. Taken as a real time it would mean some two
// thousand years away, so neither counter may move.
TEST_F(SaveDataRules, CatchUpDoesNothingBeforeTheFirstLoginCheck) {
    SaveData save;
    save.TableData.ProductCallTimeCount = 1.0f;
    save.TableData.CustomerChangeTimeCount = 100.0f;
    save.ResumeTableItems();
    EXPECT_TRUE(save.TableData.TableItems.empty());
    EXPECT_EQ(save.TableData.ProductCallTimeCount, 1.0f);
    EXPECT_EQ(save.TableData.CustomerChangeTimeCount, 100.0f);
}

TEST_F(SaveDataRules, CatchUpSurvivesWhatAFileOrALongAbsenceMayHold) {
    // Orders on a repeated or out-of-range area are dropped, with a log line.
    {
        SaveData save;
        // Orders {1, 0} and {2, 9} stay. {2, 0} repeats area 0, while 12 and -1 lie outside the
        // areas 0 to 9. The list is checked although this save has no login yet and so gets no
        // catch-up orders.
        save.TableData.TableItems = {{1, 0}, {2, 0}, {16, 12}, {1, -1}, {2, 9}};
        engine::LogCapture log;
        save.ResumeTableItems();
        EXPECT_EQ(Areas(save), (std::vector<std::int32_t>{0, 9}));
        EXPECT_TRUE(log.Contains("dropped 3 saved orders"));
    }
    // A century away still places at most one table's worth, and the counter stays in range.
    {
        SaveData save;
        // A hundred years is over three billion seconds, more than a 32-bit integer holds, so the
        // count of due orders must be limited without overflowing.
        save.LoginData.LastLoginDateTime = kNoon.AddYears(-100);
        save.ResumeTableItems();
        EXPECT_EQ(save.TableData.TableItems.size(), 10u);
        EXPECT_GE(save.TableData.ProductCallTimeCount, 0.0f);
        EXPECT_LT(save.TableData.ProductCallTimeCount, 9.5f);
    }
    // Nothing to order (no stocked product the customer wants) or no table: nothing placed.
    {
        SaveData save;
        save.LoginData.LastLoginDateTime = kNoon.AddSeconds(-30);
        // The order counter runs on even when nothing can be placed: starting full at 9.5, 30 s
        // leaves 30 - 3 × 9.5 = 1.5.
        save.ProductLevels.clear();
        save.ResumeTableItems();
        EXPECT_TRUE(save.TableData.TableItems.empty());
        EXPECT_FLOAT_EQ(save.TableData.ProductCallTimeCount, 1.5f);  // 30 s from a full 9.5 s counter
    }
    {
        SaveData save;
        save.LoginData.LastLoginDateTime = kNoon.AddSeconds(-30);
        // No shop row means no table size. New orders are then not placed, and saved ones are not
        // measured against a limit.
        save.ShopID = 9;
        save.TableData.TableItems = {{1, 40}};
        save.ResumeTableItems();
        EXPECT_EQ(Areas(save), std::vector<std::int32_t>{40});  // cannot tell its range: kept
    }
    // A customer id without a row orders from every stocked product.
    {
        SaveData save;
        save.LoginData.LastLoginDateTime = kNoon.AddSeconds(-100);
        // With product 24 as the sole stock, an order for it shows that the missing customer row
        // falls back to the stock rather than to an empty choice.
        save.TableData.CustomerID = 99;
        save.ProductLevels = {{24, 1}};
        save.ResumeTableItems();
        ASSERT_FALSE(save.TableData.TableItems.empty());
        EXPECT_EQ(save.TableData.TableItems[0].ProductID, 24);
    }
}

TEST_F(SaveDataRules, CatchUpPicksEveryWantedProduct) {
    std::map<std::int32_t, int> picks;
    // The generator is seeded once in SetUp and not per run, so the 60 runs draw different
    // products. Ten minutes from a full counter is far more than ten orders' worth, so each run
    // fills the table.
    for (int run = 0; run < 60; ++run) {
        SaveData save;
        save.LoginData.LastLoginDateTime = kNoon.AddSeconds(-600);
        save.ResumeTableItems();
        for (const auto& item : save.TableData.TableItems) ++picks[item.ProductID];
    }
    ASSERT_EQ(picks.size(), 3u);
    // For an even choice the spread around 200 is about 12, which puts 120 well outside chance.
    // The bound catches a product that is favoured or starved, yet does not depend on the exact
    // sequence of the generator.
    for (const auto& [product, count] : picks) EXPECT_GT(count, 120) << product;  // 600 picks, 200 expected each
}

// The level follows from the total, not from a step per call: 90 + 500 goes straight from level 1
// to 3. The rows fix the edge at 100 points (99 is level 1, 100 is level 2), and a sum beyond the
// integer range stays at its maximum.
TEST_F(SaveDataRules, AppealPointsSetTheLevelTheyReach) {
    const struct {
        std::int32_t before, added, after, level;
    } cases[] = {
        {90, 500, 590, 3}, {0, 99, 99, 1},  {0, 100, 100, 2}, {1500, 100, 1600, 4},
        {0, 15284000, 15284000, 10}, {15284000, 1000000, 16284000, 10}, {INT_MAX - 1, 5, INT_MAX, 10},
    };
    for (const auto& c : cases) {
        SaveData save;
        save.AppealPoint = c.before;
        save.AddAppealPoint(c.added);
        EXPECT_EQ(save.AppealPoint, c.after) << c.before << " + " << c.added;
        EXPECT_EQ(save.AppealLevel, c.level) << c.before << " + " << c.added;
    }
    {
        SaveData fallen;
        // The level can fall as well as rise: 600 points give level 3, and taking away 1000 leads
        // back to level 1 while the stored total keeps its minus sign.
        fallen.AddAppealPoint(600);
        ASSERT_EQ(fallen.AppealLevel, 3);
        fallen.AddAppealPoint(-1000);  // a negative total counts as 0 points
        EXPECT_EQ(fallen.AppealPoint, -400);
        EXPECT_EQ(fallen.AppealLevel, 1);
    }
    SaveData save;
    save.AddDia(INT_MAX);
    save.AddDia(3);
    EXPECT_EQ(save.Dia, INT_MAX);  // never wraps negative
}

// The prompt needs Review at 1, Reviewed at 0 and a level that has reached NextReviewAppealLevel.
// A due answer also moves that mark to the current level plus one (6 gives 7), so asking uses up
// the prompt.
TEST_F(SaveDataRules, ReviewPromptIsDueOncePerLevel) {
    const struct {
        int review, reviewed, level, next;
        bool due;
        int nextAfter;
    } cases[] = {
        {1, 0, 6, 4, true, 7}, {1, 0, 4, 4, true, 5}, {1, 0, 3, 4, false, 4},
        {0, 0, 6, 4, false, 4}, {1, 1, 6, 4, false, 4}, {2, 0, 6, 4, false, 4},
    };
    for (const auto& c : cases) {
        // Both switches live in the preferences and not in the save, so a new SaveData does not
        // clear them. They are set again for each row.
        engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, c.review);
        engine::PlayerPrefs::SetInt(Utilities::PrefKey::Reviewed, c.reviewed);
        SaveData save;
        save.AppealLevel = c.level;
        save.NextReviewAppealLevel = c.next;
        EXPECT_EQ(save.CanAppReviewLevel(), c.due) << c.review << c.reviewed << c.level << c.next;
        EXPECT_EQ(save.NextReviewAppealLevel, c.nextAfter);
        if (c.due) {
            EXPECT_FALSE(save.CanAppReviewLevel());  // asked again at the same level
        }
    }
}

// A purchase makes the following item visible by adding its ID. Buying item 10 twice adds 11 once,
// and item 10 itself need not have been in the list.
TEST_F(SaveDataRules, ItemsRevealTheNextOne) {
    const auto& items = Tabula::Items::Instance().Rows;
    SaveData save;
    EXPECT_TRUE(save.CanShowItem(items[0]));
    EXPECT_FALSE(save.CanShowItem(items[1]));
    save.PurchaseItem(items[9]);  // item 10
    save.PurchaseItem(items[9]);
    EXPECT_EQ(save.CanPurchaseItemIDs, (std::vector<std::int32_t>{1, 11}));
    EXPECT_TRUE(save.CanShowItem(items[10]));
}

TEST_F(SaveDataRules, IllustrationsAreRecordedOnceWithOneAnalyticsEvent) {
    SaveData save;
    save.AppealLevel = 4;
    // Written straight into the list, so no event is recorded. The unlock that follows then meets
    // a known illustration and merely changes its status.
    save.UnlockIllusts.push_back({5, IllustState::Normal});
    save.UnlockIllust(5, IllustState::New);
    EXPECT_EQ(save.UnlockIllusts.back().Status, IllustState::New);
    EXPECT_TRUE(Events().empty());

    // Number 12 is not in the list yet, so this call adds it and sends the one event, carrying the
    // appeal level set above.
    save.UnlockIllust(12, IllustState::New);
    ASSERT_EQ(Events().size(), 1u);
    const auto& event = std::get<platform::CustomEvent>(Events()[0]);
    EXPECT_EQ(event.name, "UnlockIllust");
    ASSERT_EQ(event.values.size(), 2u);
    EXPECT_EQ(event.values[0].name, "current_level");
    EXPECT_EQ(std::get<std::int64_t>(event.values[0].value), 4);
    EXPECT_EQ(event.values[1].name, "unlcok_illust_id");
    EXPECT_EQ(std::get<std::int64_t>(event.values[1].value), 12);

    // Looking at the current level's card records it locked; reaching the level unlocks it.
    const auto* card = save.CurrentLevelIllust();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_IllustsID, 4);
    EXPECT_EQ(save.UnlockIllusts.back().IllustID, 4);
    EXPECT_EQ(save.UnlockIllusts.back().Status, IllustState::Lock);
    // A second look must find the entry made by the first and return the same table row.
    EXPECT_EQ(save.CurrentLevelIllust(), card);
    save.UnlockCurrentLevelIllust();
    EXPECT_EQ(save.UnlockIllusts.back().Status, IllustState::New);
    // Recording the card as locked and unlocking it later add one event between them, not two.
    EXPECT_EQ(Events().size(), 2u);
}

// Lookups by ID answer null when the table has no such row, so callers must check before they
// dereference. The animation name is put together from the state and the appeal level.
TEST_F(SaveDataRules, LookupsAndAnimationNames) {
    SaveData save;
    save.AppealLevel = 3;
    EXPECT_EQ(save.PlayerAnimation(TevriAnimeState::In), "in3");
    EXPECT_EQ(save.PlayerAnimation(TevriAnimeState::Out), "out3");
    EXPECT_EQ(save.PlayerAnimation(TevriAnimeState::Normal), "animation_3");
    save.AppealLevel = 10;
    // A value outside the named states gets the same form as Normal.
    EXPECT_EQ(save.PlayerAnimation(static_cast<TevriAnimeState>(7)), "animation_10");
    EXPECT_EQ(save.CurrentLevel()->_LevelID, 10);
    save.ShopID = 4;
    EXPECT_EQ(save.CurrentShop()->_TableSize, 35);
    save.ShopID = 5;
    EXPECT_EQ(save.CurrentShop(), nullptr);
    save.TableData.CustomerID = 13;
    EXPECT_EQ(save.NowTableCustomer()->_CustomerID, 13);
    EXPECT_EQ(save.TableData.CustomerData(), save.NowTableCustomer());
    save.TableData.CustomerID = 0;
    EXPECT_EQ(save.NowTableCustomer(), nullptr);
}

// Reduces rows to their IDs in the order given, which makes list order part of the comparisons
// below.
std::vector<std::int32_t> Ids(const std::vector<const Tabula::CustomersRow*>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto* row : rows) ids.push_back(row->_CustomerID);
    return ids;
}

TEST_F(SaveDataRules, CustomersAndProductsFollowWhatIsStocked) {
    SaveData save;
    EXPECT_EQ(Ids(save.EnableCustomers()), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Ids(save.AppearanceCustomers()), std::vector<std::int32_t>{1});

    const auto& customers = Tabula::Customers::Instance();
    const auto* sixth = customers.GetRow("ID_6");
    EXPECT_EQ(save.EnableProductIDs(sixth), std::vector<std::int32_t>{2});
    // Product 20 is added before 3 on purpose. The expected 2, 3, 20 then cannot come from the
    // order of stocking.
    save.ProductLevels.push_back({20, 1});
    save.ProductLevels.push_back({3, 2});
    EXPECT_EQ(save.EnableProductIDs(sixth), (std::vector<std::int32_t>{2, 3, 20}));  // the customer's order
    EXPECT_EQ(save.EnableProductIDs(nullptr), (std::vector<std::int32_t>{1, 2, 3, 16, 20}));  // table order

    // An ID without a customer row acts like the null customer above: the five stocked products
    // come back unfiltered.
    const auto products = save.EnableProducts(99);
    ASSERT_EQ(products.size(), 5u);
    EXPECT_EQ(products[3]->_ProductID, 16);
    const auto nowProducts = save.EnableNowCustomerProducts();  // customer 1: 1, 2, 16
    ASSERT_EQ(nowProducts.size(), 3u);
    EXPECT_EQ(nowProducts[2]->_ProductID, 16);

    save.UnlockIllusts.push_back({20, IllustState::Lock});  // the sibling title's reward, even locked
    const auto appearing = Ids(save.AppearanceCustomers());
    // Searches for customer 10 instead of comparing the whole list, because the products added
    // above may bring in others too.
    EXPECT_NE(std::find(appearing.begin(), appearing.end(), 10), appearing.end());
}

// A thread is identified by event type and value together. Setting a known pair adds nothing but
// raises its new mark again, and the badge counts the threads with that mark.
TEST_F(SaveDataRules, ChatThreadsAreAddedOnceAndMarkedNewAgain) {
    LineData lines;
    lines.SetItem("Level", 2);
    lines.SetItem("Items", 11);
    lines.SetItem("Level", 2);
    ASSERT_EQ(lines.Items.size(), 2u);
    EXPECT_EQ(lines.BadgeCount(), 2);
    lines.Items[0].IsNew = false;
    EXPECT_EQ(lines.BadgeCount(), 1);
    lines.SetItem("Level", 2);
    EXPECT_TRUE(lines.Items[0].IsNew);
    lines.SetItem("level", 2);  // ordinal comparison: another thread
    EXPECT_EQ(lines.Items.size(), 3u);

    const auto rows = lines.Items[0].GetLinesRows();
    ASSERT_FALSE(rows.empty());
    for (const auto* row : rows) {
        EXPECT_EQ(row->_EventType, "Level");
        EXPECT_EQ(row->_EventValue, 2);
    }
    // A default item matches no rows, so the answer is an empty list and not an error.
    LineItem absent;
    EXPECT_TRUE(absent.GetLinesRows().empty());
}

// Seating clears the standing orders and loads both counters from the customer's row.
TEST_F(SaveDataRules, SeatingACustomerTakesItsIntervals) {
    const auto& customers = Tabula::Customers::Instance();
    TableData table;
    table.TableItems = {{1, 0}};
    table.ResetCustomer(*customers.GetRow("ID_11"));
    EXPECT_EQ(table.CustomerID, 11);
    EXPECT_TRUE(table.TableItems.empty());
    EXPECT_FLOAT_EQ(table.ProductCallTimeCount, 0.1f);
    EXPECT_FLOAT_EQ(table.CustomerChangeTimeCount, 10.0f);
    // Seating a second customer shows that the counters are replaced and not carried over: 0.1 and
    // 10 become 9.5 and 180.
    table.ResetCustomer(*customers.GetRow("ID_3"));
    EXPECT_FLOAT_EQ(table.ProductCallTimeCount, 9.5f);
    EXPECT_FLOAT_EQ(table.CustomerChangeTimeCount, 180.0f);
}

}  // namespace
