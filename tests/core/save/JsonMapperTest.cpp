// The save file's JSON: the writer's exact spelling, the typed reader's accept and fail
// cases, and the fresh save byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Json/JsonMapper.h"
#include "core/save/SaveData.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

namespace {

// Single appends to the string it is given, so each call starts from an empty one. What it throws
// passes straight through to the caller, which the refusal test relies on.
std::string Written(float value) {
    std::string out;
    Json::Write::Single(out, value);
    return out;
}

std::string Written(std::string_view text) {
    std::string out;
    Json::Write::String(out, text);
    return out;
}

// Each float is widened to double and written with up to 15 significant digits, so 0.1f shows its
// real value. Trailing zeros are dropped, and a whole number gets ".0" so that it reads back as a
// floating value. The choice of form follows the exponent: 1e15f is really 999999986991104 and
// stays plain, 1e16f does not; 0.0001f lies just under 1E-04, so its exponent is -5 and it takes
// the E form, while 0.001f stays plain.
TEST(JsonWriter, SpellsSinglePrecisionInFifteenDigitGeneralForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {9.5f, "9.5"},
        {180.0f, "180.0"},
        {0.1f, "0.100000001490116"},
        {0.0f, "0.0"},
        {-2.0f, "-2.0"},
        {10.0f, "10.0"},
        {123456789.0f, "123456792.0"},
        {1e15f, "999999986991104.0"},
        {1e16f, "1.00000002725642E+16"},
        {1e20f, "1.00000002004088E+20"},
        {0.0001f, "9.99999974737875E-05"},
        {0.001f, "0.00100000004749745"},
        {-3.25e-30f, "-3.250000010306E-30"},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.value), c.text) << c.value;
}

// JSON has no spelling for infinity or NaN, so the writer throws instead of making a file that
// could not be read back.
TEST(JsonWriter, RefusesNumbersJsonCannotHold) {
    EXPECT_THROW(Written(std::numeric_limits<float>::infinity()), std::domain_error);
    EXPECT_THROW(Written(std::nanf("")), std::domain_error);
}

// A letter beyond U+FFFF becomes two escapes: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
// give D83D and lower ten DE00. In bytes that are not UTF-8 each bad byte becomes its own U+FFFD,
// so ED A0 80 gives three, and the blank after the lone C3 survives. The control-character case
// states its length of 4, because a string_view made from the bare literal would stop at the zero
// byte.
TEST(JsonWriter, EscapesEachUtf16UnitOutsidePrintableAscii) {
    const struct {
        std::string_view text;
        const char* json;
    } cases[] = {
        {"plain / text ~", "\"plain / text ~\""},
        {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
        {"\n\r\t\f\b", "\"\\n\\r\\t\\f\\b\""},
        {std::string_view("\x01\x1f\x7f\0", 4), "\"\\u0001\\u001F\\u007F\\u0000\""},
        {"Ren\xC3\xA9", "\"Ren\\u00E9\""},
        {"\xE3\x83\x9F\xE3\x82\xA2", "\"\\u30DF\\u30A2\""},        // ミア
        {"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},                  // one emoji, two halves
        {"\xEF\xBF\xBF", "\"\\uFFFF\""},
        {"bad \xC3 \xFF \xED\xA0\x80 end", "\"bad \\uFFFD \\uFFFD \\uFFFD\\uFFFD\\uFFFD end\""},  // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.text), c.json) << c.json;
}

// The fixed underlying type makes any 32-bit number a valid Shade, so the reader can keep an
// unnamed value such as 42.
enum class Shade : std::int32_t { Dark = 0, Light = 1 };

struct Inner {
    // Not zero, so a test can tell a value kept from the constructor from one that was merely
    // cleared.
    std::int32_t Id = 7;
    static constexpr auto JsonMembers() { return std::tuple{Json::Member("Id", &Inner::Id)}; }
};

// A record with the kinds of member the mapper is tested on. Most start with a value other than
// zero or empty, so keeping, replacing and clearing give different results: Ids starts as {9}, and
// reading [3,4] must leave two entries, not three.
struct Sample {
    std::int32_t Count = 1;
    std::int64_t Money = 2;
    float Timer = 3.5f;
    bool Flag = false;
    Shade Tone = Shade::Dark;
    std::optional<std::string> Name = std::string("fresh");
    engine::DateTime When;
    std::vector<std::int32_t> Ids{9};
    Inner Child;
    std::vector<Inner> Children{Inner{}};

    // The mapper finds members through this tuple of names and member pointers. Its order is the
    // order in the written text, and a member left out of it would be neither written nor read.
    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("Count", &Sample::Count),       Json::Member("Money", &Sample::Money),
                          Json::Member("Timer", &Sample::Timer),       Json::Member("Flag", &Sample::Flag),
                          Json::Member("Tone", &Sample::Tone),         Json::Member("Name", &Sample::Name),
                          Json::Member("When", &Sample::When),         Json::Member("Ids", &Sample::Ids),
                          Json::Member("Child", &Sample::Child),       Json::Member("Children", &Sample::Children)};
    }
};

TEST(JsonWriter, WritesEveryMemberInDeclaredOrderCompactly) {
    Sample sample;
    sample.Name.reset();
    sample.When = engine::DateTime(2026, 3, 5, 7, 8, 9, 999);  // no fractions in the file
    // Below the 32-bit minimum of -2147483648, so a writer that narrowed the value would show up.
    sample.Money = -5000000000;
    EXPECT_EQ(JsonMapper::ToJson(sample),
              "{\"Count\":1,\"Money\":-5000000000,\"Timer\":3.5,\"Flag\":false,\"Tone\":0,\"Name\":null,"
              "\"When\":\"03/05/2026 07:08:09\",\"Ids\":[9],\"Child\":{\"Id\":7},\"Children\":[{\"Id\":7}]}");
}

// The integer rows turn on range and spelling. 3000000000 is over 2147483647 and does not fit
// Count; 1.0 is refused there too, because the fraction makes it a floating number. Timer takes
// 180 but not 5000000000, an integer beyond 32 bits, nor 1e300, which a float cannot hold. A null
// inside Children is left out, yet one inside Ids fails the read, as a plain number has no null.
TEST(JsonReader, AcceptsAndRefusesAsTheFileFormatSays) {
    using Check = bool (*)(const Sample&);
    const struct {
        const char* json;
        bool ok;
        // Looks at the record after a good read. The lambdas capture nothing, so they convert to
        // plain function pointers; rows that must fail have nullptr.
        Check check;
    } cases[] = {
        // Members found overwrite, missing ones keep the constructor's value, unknown ones are skipped.
        {R"({"Count":5})", true, [](const Sample& s) { return s.Count == 5 && s.Money == 2 && *s.Name == "fresh"; }},
        {R"({"Foo":{"deep":[1,2.5,null]},"Count":6})", true, [](const Sample& s) { return s.Count == 6; }},
        {R"({"count":5})", true, [](const Sample& s) { return s.Count == 1; }},  // names are case-sensitive
        {R"({"Count":1,"Count":2})", true, [](const Sample& s) { return s.Count == 2; }},
        // 64-bit members take both integer sizes.
        {R"({"Money":5000000000})", true, [](const Sample& s) { return s.Money == 5000000000; }},
        {R"({"Money":20})", true, [](const Sample& s) { return s.Money == 20; }},
        // Floats take doubles (narrowed) and 32-bit integers.
        {R"({"Timer":180})", true, [](const Sample& s) { return s.Timer == 180.0f; }},
        {R"({"Timer":0.100000001490116})", true, [](const Sample& s) { return s.Timer == 0.1f; }},
        {R"({"Timer":1E+2})", true, [](const Sample& s) { return s.Timer == 100.0f; }},
        // Enumerations take any 32-bit integer, named or not.
        {R"({"Tone":1})", true, [](const Sample& s) { return s.Tone == Shade::Light; }},
        {R"({"Tone":42})", true, [](const Sample& s) { return int(s.Tone) == 42; }},
        // Lists are rebuilt, not added to; records are read member by member.
        {R"({"Ids":[3,4]})", true, [](const Sample& s) { return s.Ids == std::vector<std::int32_t>{3, 4}; }},
        {R"({"Ids":[]})", true, [](const Sample& s) { return s.Ids.empty(); }},
        {R"({"Child":{}})", true, [](const Sample& s) { return s.Child.Id == 7; }},
        {R"({"Children":[{"Id":1},{}]})", true,
         [](const Sample& s) { return s.Children.size() == 2 && s.Children[0].Id == 1 && s.Children[1].Id == 7; }},
        // Null: absent text; records and lists keep their constructor value; null records in a list are left out.
        {R"({"Name":null})", true, [](const Sample& s) { return !s.Name.has_value(); }},
        {R"({"Child":null,"Ids":null})", true, [](const Sample& s) { return s.Child.Id == 7 && s.Ids.size() == 1; }},
        {R"({"Children":[null,{"Id":3}]})", true,
         [](const Sample& s) { return s.Children.size() == 1 && s.Children[0].Id == 3; }},
        {R"({"When":"12/31/1999 23:59:59"})", true,
         [](const Sample& s) { return s.When == engine::DateTime(1999, 12, 31, 23, 59, 59); }},
        {R"({"Name":"\u30DF\u30A2\n"})", true, [](const Sample& s) { return *s.Name == "\xE3\x83\x9F\xE3\x82\xA2\n"; }},
        {R"({"Name":"\uD83D\uDE00"})", true, [](const Sample& s) { return *s.Name == "\xF0\x9F\x98\x80"; }},
        // Every other mismatch fails the whole read.
        {R"({"Count":1.0})", false, nullptr},
        {R"({"Count":3000000000})", false, nullptr},
        {R"({"Count":null})", false, nullptr},
        {R"({"Count":"1"})", false, nullptr},
        {R"({"Money":1.5})", false, nullptr},
        {R"({"Money":99999999999999999999})", false, nullptr},
        {R"({"Timer":5000000000})", false, nullptr},
        {R"({"Timer":1e300})", false, nullptr},
        {R"({"Timer":null})", false, nullptr},
        {R"({"Flag":1})", false, nullptr},
        {R"({"Flag":null})", false, nullptr},
        {R"({"Tone":1.0})", false, nullptr},
        {R"({"Name":5})", false, nullptr},
        {R"({"When":null})", false, nullptr},
        {R"({"When":"2026-03-05 07:08:09"})", false, nullptr},
        {R"({"When":"02/30/2026 00:00:00"})", false, nullptr},
        {R"({"Ids":[1,null]})", false, nullptr},
        {R"({"Ids":{}})", false, nullptr},
        {R"({"Child":[]})", false, nullptr},
        {R"({"Children":[{"Id":1.5}]})", false, nullptr},
        // Not an object, or not JSON at all.
        {"null", false, nullptr},
        {"[]", false, nullptr},
        {R"({"Count":1)", false, nullptr},
        {R"({"Count":1} x)", false, nullptr},
        {"{\"Name\":\"\xFF\"}", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto sample = JsonMapper::ToObject<Sample>(c.json, &error);
        EXPECT_EQ(sample.has_value(), c.ok) << c.json << " -> " << error;
        // The record is looked at only if the read gave one; a row that fails unexpectedly is
        // reported above and the loop goes on with the next.
        if (sample && c.check) {
            EXPECT_TRUE(c.check(*sample)) << c.json;
        }
        // A refusal must say why, or a caller would have nothing to report.
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.json;
        }
    }
}

// The path counts list entries from zero, so the second child is [1]. The offending text must stay
// out of the message, since a save can hold private content.
TEST(JsonReader, NamesTheMemberThatDoesNotFitButNotItsContent) {
    std::string error;
    EXPECT_FALSE(JsonMapper::ToObject<Sample>(R"({"Children":[{"Id":1},{"Id":"secret-text"}]})", &error));
    EXPECT_NE(error.find("Children.[1].Id"), std::string::npos) << error;
    EXPECT_EQ(error.find("secret-text"), std::string::npos) << error;
}

// The purchases granted but not yet consumed are kept only while there are some, so a save
// without any is written exactly as before the member existed.
TEST(SaveDataJson, GrantedPurchasesAreWrittenOnlyWhileThereAreSome) {
    SaveData save;
    const std::string without = JsonMapper::ToJson(save);
    EXPECT_EQ(without.find("GrantedPurchases"), std::string::npos);
    // CanPurchaseItemIDs closes the text of a save without purchases. Matching the end, here and
    // below, pins GrantedPurchases as the last member, so nothing before it moves when it appears.
    EXPECT_TRUE(without.ends_with("\"CanPurchaseItemIDs\":[1]}")) << without;
    save.GrantedPurchases = {"SANDBOX.a", "SANDBOX.b"};
    const std::string with = JsonMapper::ToJson(save);
    EXPECT_TRUE(with.ends_with("\"CanPurchaseItemIDs\":[1],\"GrantedPurchases\":[\"SANDBOX.a\",\"SANDBOX.b\"]}")) << with;
    const auto read = JsonMapper::ToObject<SaveData>(with);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GrantedPurchases, save.GrantedPurchases);
    // With the member missing from the text the reader keeps the constructor's value, an empty
    // list.
    EXPECT_TRUE(JsonMapper::ToObject<SaveData>(without)->GrantedPurchases.empty());
}

TEST(SaveDataJson, GivesTheInstallAFreshIdentity) {
    // The clock must be fixed before the saves are built, because their constructor takes
    // CreatedDate from it. The seed makes the identities the same on each run.
    engine::WallClock::Set(engine::DateTime(2026, 1, 2, 3, 4, 5));
    engine::Random::Seed(1);
    const SaveData first;
    const SaveData second;
    for (const auto* data : {&first.SystemData, &second.SystemData}) {
        // Both are optional and are dereferenced below, so the test stops here if either is
        // absent.
        ASSERT_TRUE(data->DeviceID && data->SecretKey);
        // 36 characters is the length of a UUID in text form: 32 hex digits and 4 hyphens.
        EXPECT_EQ(data->DeviceID->size(), 36u);
        EXPECT_NE(*data->DeviceID, *data->SecretKey);
        EXPECT_EQ(data->CreatedDate, engine::DateTime(2026, 1, 2, 3, 4, 5));
    }
    EXPECT_NE(*first.SystemData.DeviceID, *second.SystemData.DeviceID);
    // The clock setting is shared by the whole program, so tests that run later need the real time
    // back.
    engine::WallClock::UseSystemClock();
}

}  // namespace
