// The hook slots: installing, the tokens that uninstall, empty slots and the test reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/Hooks.h"
#include "engine/Log.h"

namespace {

struct Answer : engine::HookSlot<int(int)> {};
struct Tell : engine::HookSlot<void(std::string)> {};
struct Nobody : engine::HookSlot<bool()> {};

using engine::Hooks::Call;
using engine::Hooks::Install;

TEST(Hooks, AnInstalledFunctionAnswersUntilItsTokenEnds) {
    EXPECT_FALSE(engine::Hooks::Installed<Answer>());
    {
        engine::HookToken token = Install<Answer>([](int x) { return x * 2; });
        EXPECT_TRUE(engine::Hooks::Installed<Answer>());
        EXPECT_EQ(Call<Answer>(21), 42);
    }
    EXPECT_FALSE(engine::Hooks::Installed<Answer>());
    EXPECT_EQ(Call<Answer>(21), 0);
}

TEST(Hooks, AnEmptySlotDoesNothingAndSaysSoOnce) {
    engine::LogCapture log;
    EXPECT_FALSE(Call<Nobody>());
    Call<Tell>("unheard");
    EXPECT_FALSE(Call<Nobody>());
    int lines = 0;
    for (const std::string& line : log.Lines()) lines += line.find("Nobody") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("Tell"));
}

TEST(Hooks, ALaterInstallCoversAnEarlierOneAndItsEndBringsItBack) {
    engine::HookToken real = Install<Answer>([](int) { return 1; });
    {
        engine::HookToken dbl = Install<Answer>([](int) { return 2; });
        EXPECT_EQ(Call<Answer>(0), 2);
    }
    EXPECT_EQ(Call<Answer>(0), 1);

    // Ending out of order takes away only its own function.
    engine::HookToken second = Install<Answer>([](int) { return 2; });
    engine::HookToken third = Install<Answer>([](int) { return 3; });
    second.Uninstall();
    EXPECT_EQ(Call<Answer>(0), 3);
    third.Uninstall();
    EXPECT_EQ(Call<Answer>(0), 1);
}

TEST(Hooks, AnEmptyFunctionCoversTheOneBelowIt) {
    engine::HookToken real = Install<Answer>([](int) { return 1; });
    engine::HookToken none = Install<Answer>(nullptr);
    EXPECT_FALSE(engine::Hooks::Installed<Answer>());
    EXPECT_EQ(Call<Answer>(0), 0);
    none.Uninstall();
    EXPECT_EQ(Call<Answer>(0), 1);
}

TEST(Hooks, TokensMoveAndEndWithTheirOwner) {
    engine::HookToken moved;
    {
        engine::HookToken token = Install<Answer>([](int) { return 5; });
        moved = std::move(token);
        EXPECT_FALSE(token);
    }
    EXPECT_EQ(Call<Answer>(0), 5);
    {
        engine::HookTokens owner;
        owner.Add(Install<Tell>([](std::string) {})).Add(std::move(moved));
        EXPECT_TRUE(engine::Hooks::Installed<Tell>());
    }
    EXPECT_FALSE(engine::Hooks::Installed<Tell>());
    EXPECT_FALSE(engine::Hooks::Installed<Answer>());
}

TEST(Hooks, AFunctionMayUninstallItselfWhileItRuns) {
    engine::HookToken token;
    std::string heard;
    token = Install<Tell>([&](std::string text) {
        token.Uninstall();
        heard = text;  // its captures are still there
    });
    Call<Tell>("once");
    Call<Tell>("twice");
    EXPECT_EQ(heard, "once");
}

int resets = 0;

TEST(Hooks, TheTestResetEmptiesEverySlotAndRunsTheStateResets) {
    engine::Hooks::OnResetForTests([] { ++resets; });
    engine::Hooks::OnResetForTests([] { ++resets; });  // another function, another reset
    engine::HookToken token = Install<Answer>([](int) { return 1; });
    const int before = resets;
    engine::Hooks::ResetAllForTests();
    EXPECT_FALSE(engine::Hooks::Installed<Answer>());
    EXPECT_EQ(resets, before + 2);

    // A token from before the reset takes nothing with it.
    engine::HookToken fresh = Install<Answer>([](int) { return 2; });
    token.Uninstall();
    EXPECT_EQ(Call<Answer>(0), 2);
}

}  // namespace
