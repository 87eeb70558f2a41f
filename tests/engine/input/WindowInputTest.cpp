// Keys and the input method as SDL delivers them to a window: a long composition arrives
// whole, and only the editing keys repeat while held.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "../widgets/WidgetTestSupport.h"

using namespace engine;

namespace {

engine::RuntimeOptions WindowRun() {
    auto options = testsupport::TestRuntime::DefaultOptions();
    options.display = engine::RuntimeOptions::Display::Window;
    return options;
}

// The events SDL posts for the input method's text as it stands: the whole text, in the
// event itself when it fits and in an allocated text (the extended event) when not.
void PushComposition(const std::string& text, int cursor) {
    SDL_Event e{};
    if (text.size() >= sizeof e.edit.text) {
        e.type = SDL_TEXTEDITING_EXT;
        e.editExt.text = SDL_strdup(text.c_str());
        e.editExt.start = cursor;
        e.editExt.length = 0;
    } else {
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, text.c_str(), sizeof e.edit.text);
        e.edit.start = cursor;
        e.edit.length = 0;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class WindowInput : public ::testing::Test {
protected:
    WindowInput() : runtime(WindowRun()) {
        canvas = Canvas::Create("Canvas");
        GameObject* node = widgettest::Box("Name", canvas->gameObject(), {540, 960}, {1000, 120});
        field = node->AddComponent<InputField>();
        label = GameObject::Create("Text", node)->AddComponent<Text>();
        label->fontSize = 56;
        label->wrap = false;
        label->color = Color::black();
        label->transform().sizeDelta = {960, 100};
        field->textComponent = label;
        runtime.Step();
    }
    void SetUp() override {
        if (!runtime->renderer() || !runtime->renderer()->window()) GTEST_SKIP() << "no window could be opened";
        runtime.Click({540, 960});
        ASSERT_TRUE(field->isFocused());
    }

    testsupport::TempDataFolder folder;
    testsupport::TestRuntime runtime;
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(WindowInput, ALongCompositionShowsWholeWhileItIsComposed) {
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, SDL_FALSE))
        << "without the hint SDL cuts a long composition into 31-byte pieces";
    // Fourteen characters, 42 bytes: more than one editing event holds.
    const std::string word = "我们今天晚上一起去俱乐部喝酒";
    PushComposition("我们", 2);
    runtime.Step();
    EXPECT_EQ(Input::compositionString(), "我们");
    PushComposition(word, 14);
    runtime.Step();
    EXPECT_EQ(Input::compositionString(), word);
    EXPECT_EQ(label->text(), word);
    const auto shots = testsupport::BinaryDir() / "test-screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(runtime->SaveScreenshot(shots / "composition-14-characters.png"));

    // A shorter text after a longer one replaces it; the cursor is no offset.
    PushComposition("我们今天", 1);
    runtime.Step();
    EXPECT_EQ(label->text(), "我们今天");
    SDL_Event commit{};
    commit.type = SDL_TEXTINPUT;
    SDL_strlcpy(commit.text.text, "我们今天", sizeof commit.text.text);
    SDL_PushEvent(&commit);
    PushComposition("", 0);
    runtime.Step();
    EXPECT_EQ(field->text(), "我们今天");
    EXPECT_EQ(Input::compositionString(), "");
}

TEST_F(WindowInput, HeldEditingKeysRepeatAndTheBackKeyDoesNot) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "Kaitoo", sizeof typed.text.text);
    SDL_PushEvent(&typed);
    runtime.Step();
    ASSERT_EQ(field->text(), "Kaitoo");

    // Backspace held: the press and each repeat (one a frame) delete a character.
    PushKey(SDLK_BACKSPACE, true);
    runtime.Step();
    for (int i = 0; i < 3; ++i) {
        PushKey(SDLK_BACKSPACE, true, true);
        runtime.Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    }
    PushKey(SDLK_BACKSPACE, false);
    runtime.Step();
    EXPECT_EQ(field->text(), "Ka");

    // A repeat of a held key counts as pressed again in its frame only for the editing keys.
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
        bool repeats;
    };
    for (const Case c : {Case{SDLK_DELETE, KeyCode::Delete, true}, Case{SDLK_LEFT, KeyCode::Left, true},
                         Case{SDLK_RIGHT, KeyCode::Right, true}, Case{SDLK_UP, KeyCode::Up, true},
                         Case{SDLK_DOWN, KeyCode::Down, true}, Case{SDLK_ESCAPE, KeyCode::Escape, false},
                         Case{SDLK_RETURN, KeyCode::Return, false}}) {
        PushKey(c.sdl, true);
        runtime.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        PushKey(c.sdl, true, true);
        runtime.Step();
        EXPECT_EQ(Input::GetKeyDown(c.key), c.repeats) << SDL_GetKeyName(c.sdl) << " held";
        EXPECT_TRUE(Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
        PushKey(c.sdl, false);
        runtime.Step();
        if (c.key == KeyCode::Return) break;   // it ends the edit
    }
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
