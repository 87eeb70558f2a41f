#include "engine/loop/Runtime.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/EventSystem.h"
#include "engine/internal/InputState.h"
#include "engine/internal/World.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Signals.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Graphic.h"
#include "engine/render/WindowRenderer.h"

namespace engine {

using detail::LifecycleAccess;
using detail::Phase;
using Clock = std::chrono::steady_clock;

namespace {

Runtime* g_current = nullptr;

struct InputEvent {
    enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, Text, Composition, Focus, Minimized, Close };
    Kind kind;
    Vec2 position;
    Vec2 delta;
    KeyCode key = KeyCode::None;
    std::string text;
    bool flag = false;
};

InputEvent Event(InputEvent::Kind kind, Vec2 position = {}, Vec2 delta = {}, KeyCode key = KeyCode::None,
                 std::string text = {}, bool flag = false) {
    InputEvent e{kind, position, delta, key, std::move(text), flag};
    return e;
}

struct Capture {
    std::filesystem::path file;
    std::function<void(bool)> done;
};

KeyCode FromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

// Held keys repeat only where a repeat means something: deleting and moving through a
// text. The back key and Return act once per press.
bool Repeats(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace:
        case KeyCode::Delete:
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Up:
        case KeyCode::Down: return true;
        default: return false;
    }
}

}  // namespace

struct Runtime::Impl {
    RuntimeOptions options;
    detail::World world;
    std::unique_ptr<Renderer> renderer;
    detail::WindowRenderer* window = nullptr;
    SDL_Rect textInputArea{0, 0, 0, 0};   // last told to the input method
    FrameCache frameCache;
    Renderer* drawingThrough = nullptr;   // the frame cache's recorder while a frame is drawn
    bool unpresented = false;             // the window's target holds a frame not yet shown
    std::function<void(Renderer&)> sceneDrawer;
    Color clearColor;
    std::deque<InputEvent> events;
    bool focused = true;
    bool minimized = false;
    std::vector<Capture> captures;
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    bool startedVideo = false;
    int quitSignal = 0;                   // the signal that asked the run to end, if one did

    void Frame(double rawDelta);
    void AdvanceClock(double rawDelta);
    void PollWindowEvents();
    void HandleEvents();
    void RunFixedSteps();
    void Draw();
    bool DrawFrame();
    void DrawSceneNow(Renderer& target);
    void FinishCaptures(std::vector<Capture> captures);
};

Runtime::Runtime(RuntimeOptions options) : impl_(std::make_unique<Impl>()) {
    if (g_current) {
        Log::Error("Only one engine::Runtime may exist at a time");
        std::abort();
    }
    Impl& m = *impl_;
    m.options = std::move(options);
    m.clearColor = m.options.clearColor;
    m.world.clock.fixedStep = m.options.fixedStep;
    if (!m.options.dataFolder.empty()) DataFolder::SetOverride(m.options.dataFolder);
    if (m.options.logToFile) {
        DataFolder::Ensure();
        Log::SetFile(DataFolder::Path() / "salvora2.log",
                     m.options.programName + " started; data folder " + DataFolder::Path().string() +
                         ", cache folder " + DataFolder::CachePath().string());
    }
    if (m.options.openPreferences) PlayerPrefs::Open(PlayerPrefs::DefaultFile());

    MainThreadQueue::Clear();
    detail::ResetInput();
    EventSystem::Reset();
    detail::SetCurrentWorld(&m.world);
    g_current = this;

    // Our own handlers (or the default ones) stay in charge of SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL cuts a composition longer than 31 bytes into pieces, each event one piece.
    SDL_SetHintWithPriority(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1", SDL_HINT_OVERRIDE);
    if (m.options.display == RuntimeOptions::Display::Window) {
        const bool hadVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        WindowOptions shape = m.options.window;
        shape.height += int(std::lround(float(shape.height) * m.options.surface.bandBelow / kReferenceSize.y));
        auto window = detail::WindowRenderer::Create(shape, m.options.surface);
        m.startedVideo = !hadVideo && SDL_WasInit(SDL_INIT_VIDEO) != 0;
        if (window) {
            m.window = window.get();
            m.renderer = std::move(window);
            // SDL starts with text input on; it stays off until a text field asks for it.
            if (!Input::isTextInputActive()) SDL_StopTextInput();
        } else {
            Log::Warning("No window could be opened; drawing off screen instead");
            m.options.display = RuntimeOptions::Display::Software;
        }
    }
    if (m.options.display == RuntimeOptions::Display::Software) m.renderer = CreateSoftwareRenderer(m.options.surface);
    if (m.options.handleSignals) detail::InstallQuitSignalHandlers();
}

Runtime::~Runtime() {
    Impl& m = *impl_;
    FrameHooks::Run(FramePhase::RuntimeEnd);
    LifecycleAccess::DestroyEverything(m.world);
    PlayerPrefs::Flush();
    MainThreadQueue::Clear();
    EventSystem::Reset();
    detail::ResetInput();
    for (auto& capture : m.captures)
        if (capture.done) capture.done(false);
    m.captures.clear();
    m.window = nullptr;
    m.renderer.reset();
    if (m.startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    detail::SetCurrentWorld(nullptr);
    g_current = nullptr;
    if (m.options.logToFile) Log::SetFile({});
}

Runtime* Runtime::Current() { return g_current; }

const RuntimeOptions& Runtime::options() const { return impl_->options; }
Renderer* Runtime::renderer() const {
    return impl_->drawingThrough ? impl_->drawingThrough : impl_->renderer.get();
}
FrameCache& Runtime::frameCache() { return impl_->frameCache; }
bool Runtime::hasQuit() const { return impl_->world.hasQuit; }
int Runtime::quitSignal() const { return impl_->quitSignal; }
void Runtime::SetSceneDrawer(std::function<void(Renderer&)> drawer) { impl_->sceneDrawer = std::move(drawer); }
void Runtime::SetClearColor(Color color) { impl_->clearColor = color; }

void Runtime::Step() {
    Impl& m = *impl_;
    if (m.world.clock.fixedStep) {
        StepSeconds(*m.world.clock.fixedStep);
        return;
    }
    const auto now = Clock::now();
    const double elapsed = m.world.clock.frame == 0 ? 1.0 / 60.0 : std::chrono::duration<double>(now - m.lastFrame).count();
    StepSeconds(elapsed);
}

void Runtime::StepSeconds(double rawDelta) {
    Impl& m = *impl_;
    if (m.world.hasQuit) return;
    // Only a measured step needs the time between frames.
    if (!m.world.clock.fixedStep) m.lastFrame = Clock::now();
    m.Frame(rawDelta);
}

int Runtime::RunFrames(int count) {
    int ran = 0;
    while (ran < count && !hasQuit()) {
        Step();
        ++ran;
    }
    return ran;
}

int Runtime::Run(int maxFrames, const std::function<void(int)>& beforeFrame) {
    Impl& m = *impl_;
    const bool paced = m.window != nullptr;
    int ran = 0;
    while (!hasQuit() && (maxFrames <= 0 || ran < maxFrames)) {
        const auto begin = Clock::now();
        ++ran;
        if (beforeFrame) beforeFrame(ran);
        Step();
        if (!paced) continue;
        // The window has no vertical sync: keep to about 60 frames a second, and idle
        // more gently while paused.
        const auto budget = std::chrono::microseconds(m.world.paused ? 50'000 : 16'666);
        const auto spent = Clock::now() - begin;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return ran;
}

// --- The frame ---

void Runtime::Impl::AdvanceClock(double rawDelta) {
    detail::Clock& c = world.clock;
    if (!(rawDelta > 0.0)) rawDelta = 0.0;
    c.frame += 1;
    c.unscaledDelta = float(std::min(rawDelta, double(c.maximumDelta)));
    c.delta = c.unscaledDelta * c.timeScale;
    c.time += c.delta;
    c.unscaledTime += c.unscaledDelta;
    if (c.fixedStep) c.realtime += rawDelta;
    else c.realtime = std::chrono::duration<double>(Clock::now() - start).count();
}

void Runtime::Impl::RunFixedSteps() {
    detail::Clock& c = world.clock;
    c.fixedAccumulator += c.delta;
    const float frameDelta = c.delta;
    // Enough steps for the longest frame at a high time scale; the rest is dropped.
    for (int steps = 0; c.fixedAccumulator + 1e-7 >= c.fixedDelta; ++steps) {
        if (steps == 200) {
            c.fixedAccumulator = 0.0;
            break;
        }
        c.fixedAccumulator -= c.fixedDelta;
        c.fixedTime += c.fixedDelta;
        c.fixedSteps += 1;
        c.delta = c.fixedDelta;  // Time::deltaTime inside FixedUpdate is the fixed step
        LifecycleAccess::RunUpdates(world, Phase::Fixed);
        world.routines.Step(detail::RoutineStep::Fixed, c);
        c.delta = frameDelta;
    }
}

void Runtime::Impl::Frame(double rawDelta) {
    AdvanceClock(rawDelta);

    world.phase = Phase::Input;
    detail::BeginInputFrame();
    if (window) PollWindowEvents();
    if (const int signal = detail::TakeQuitSignal()) {
        if (!quitSignal) quitSignal = signal;
        Application::Quit();
    }
    HandleEvents();
    MainThreadQueue::RunPending();
    FrameHooks::Run(FramePhase::AfterInput);

    world.phase = Phase::Start;
    LifecycleAccess::RunStarts(world);

    world.phase = Phase::Fixed;
    RunFixedSteps();

    world.phase = Phase::Update;
    LifecycleAccess::RunUpdates(world, Phase::Update);

    world.phase = Phase::Routines;
    world.routines.Step(detail::RoutineStep::Frame, world.clock);

    world.phase = Phase::LateUpdate;
    LifecycleAccess::RunUpdates(world, Phase::LateUpdate);

    world.phase = Phase::Animate;
    FrameHooks::Run(FramePhase::Animate);

    world.phase = Phase::Draw;
    Draw();

    world.phase = Phase::EndOfFrame;
    world.routines.Step(detail::RoutineStep::EndOfFrame, world.clock);
    FrameHooks::Run(FramePhase::EndOfFrame);

    world.phase = Phase::Destroy;
    LifecycleAccess::ProcessDestroys(world);

    world.phase = Phase::SceneLoad;
    LifecycleAccess::ProcessSceneLoads(world);
    if (world.quitRequested && !world.hasQuit) {
        Log::Info("Quitting: every active component is told");
        LifecycleAccess::SendQuit(world);
        world.hasQuit = true;
    }
    PlayerPrefs::FlushIfChanged();
    world.phase = Phase::Idle;
}

void Runtime::Impl::DrawSceneNow(Renderer& target) {
    if (sceneDrawer) sceneDrawer(target);
    else DrawScene(target);
}

bool Runtime::Impl::DrawFrame() {
    const bool drew = frameCache.Draw(*renderer, clearColor, [this](Renderer& through) {
        drawingThrough = &through;
        DrawSceneNow(through);
        FrameHooks::Run(FramePhase::Overlay);
        drawingThrough = nullptr;
    });
    if (drew && window) unpresented = true;
    return drew;
}

void Runtime::Impl::Draw() {
    std::vector<Capture> due;
    due.swap(captures);
    // A window shows every changed frame; headless, only the frames someone reads are drawn.
    if (renderer && (window || options.drawEveryFrame || !due.empty())) DrawFrame();
    FinishCaptures(std::move(due));
    if (window && unpresented) {
        renderer->EndFrame();
        unpresented = false;
    }
}

void Runtime::Impl::FinishCaptures(std::vector<Capture> due) {
    if (due.empty()) return;
    std::optional<PixelBuffer> pixels;
    if (renderer) pixels = renderer->ReadPixels();
    for (Capture& capture : due) {
        std::string error = "nothing is drawn in this run";
        const bool written = pixels && SavePng(*pixels, capture.file, &error);
        if (!written) Log::Error("Screen capture " + capture.file.string() + " failed: " + error);
        if (capture.done) capture.done(written);
    }
}

// --- Input ---

void Runtime::Impl::PollWindowEvents() {
    const detail::InputState& typing = detail::Inputs();
    if (window && typing.textInput && typing.textInputRect) {
        // Told only when it moves: the input method is another process.
        SDL_Rect area = window->ReferenceToWindow(*typing.textInputRect);
        if (!SDL_RectEquals(&area, &textInputArea)) {
            textInputArea = area;
            SDL_SetTextInputRect(&area);
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back(Event(InputEvent::Kind::Close));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(Event(InputEvent::Kind::Focus, {}, {}, KeyCode::None, {}, true)); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(Event(InputEvent::Kind::Focus, {}, {}, KeyCode::None, {}, false)); break;
                    case SDL_WINDOWEVENT_MINIMIZED: events.push_back(Event(InputEvent::Kind::Minimized, {}, {}, KeyCode::None, {}, true)); break;
                    case SDL_WINDOWEVENT_RESTORED: events.push_back(Event(InputEvent::Kind::Minimized, {}, {}, KeyCode::None, {}, false)); break;
                    case SDL_WINDOWEVENT_CLOSE: events.push_back(Event(InputEvent::Kind::Close)); break;
                    // The frame the target holds is shown again on a window that was covered or resized.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        window->ShowAllAgain();
                        unpresented = true;
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    events.push_back(Event(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up,
                                           window->WindowToReference(float(e.button.x), float(e.button.y))));
                break;
            case SDL_MOUSEMOTION:
                events.push_back(Event(InputEvent::Kind::Move, window->WindowToReference(float(e.motion.x), float(e.motion.y))));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                events.push_back(Event(InputEvent::Kind::Scroll, window->WindowToReference(float(x), float(y)),
                                  {e.wheel.preciseX, e.wheel.preciseY}));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyCode key = FromSdl(e.key.keysym.sym);
                if (e.key.repeat && !Repeats(key)) break;
                if (key != KeyCode::None)
                    events.push_back(
                        Event(e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, {}, key));
                break;
            }
            case SDL_TEXTINPUT:
                events.push_back(Event(InputEvent::Kind::Text, {}, {}, KeyCode::None, e.text.text));
                break;
            // With the extended hint (set when the window opens) every editing event holds the
            // whole composition: a short one in the event, a long one in an allocated text.
            case SDL_TEXTEDITING:
                events.push_back(Event(InputEvent::Kind::Composition, {}, {}, KeyCode::None, e.edit.text));
                break;
            case SDL_TEXTEDITING_EXT:
                events.push_back(Event(InputEvent::Kind::Composition, {}, {}, KeyCode::None,
                                       e.editExt.text ? e.editExt.text : ""));
                SDL_free(e.editExt.text);
                break;
            default:
                break;
        }
    }
}

void Runtime::Impl::HandleEvents() {
    detail::InputState& input = detail::Inputs();
    while (!events.empty()) {
        const InputEvent e = std::move(events.front());
        events.pop_front();
        switch (e.kind) {
            case InputEvent::Kind::Down: EventSystem::PointerDown(e.position); break;
            case InputEvent::Kind::Move: EventSystem::PointerMove(e.position); break;
            case InputEvent::Kind::Up: EventSystem::PointerUp(e.position); break;
            case InputEvent::Kind::Scroll: EventSystem::Scroll(e.position, e.delta); break;
            case InputEvent::Kind::KeyDown:
                input.held.insert(e.key);
                input.down.insert(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                input.held.erase(e.key);
                input.up.insert(e.key);
                break;
            case InputEvent::Kind::Text:
                if (input.textInput) input.text += e.text;
                input.composition.clear();   // committing ends the composition
                break;
            case InputEvent::Kind::Composition:
                if (input.textInput) input.composition = e.text;
                break;
            case InputEvent::Kind::Focus:
            case InputEvent::Kind::Minimized: {
                if (e.kind == InputEvent::Kind::Focus) focused = e.flag;
                else minimized = e.flag;
                const bool paused = minimized || !focused;
                if (paused != world.paused) {
                    world.paused = paused;
                    LifecycleAccess::SendPause(world, paused);
                }
                break;
            }
            case InputEvent::Kind::Close: Application::Quit(); break;
        }
    }
}

void Runtime::InjectPointerDown(Vec2 position) { impl_->events.push_back(Event(InputEvent::Kind::Down, position, {})); }
void Runtime::InjectPointerMove(Vec2 position) { impl_->events.push_back(Event(InputEvent::Kind::Move, position, {})); }
void Runtime::InjectPointerUp(Vec2 position) { impl_->events.push_back(Event(InputEvent::Kind::Up, position, {})); }
void Runtime::InjectScroll(Vec2 position, Vec2 delta) {
    impl_->events.push_back(Event(InputEvent::Kind::Scroll, position, delta));
}
void Runtime::InjectKeyDown(KeyCode key) { impl_->events.push_back(Event(InputEvent::Kind::KeyDown, {}, {}, key)); }
void Runtime::InjectKeyUp(KeyCode key) { impl_->events.push_back(Event(InputEvent::Kind::KeyUp, {}, {}, key)); }
void Runtime::InjectText(std::string utf8) {
    impl_->events.push_back(Event(InputEvent::Kind::Text, {}, {}, KeyCode::None, std::move(utf8)));
}
void Runtime::InjectComposition(std::string utf8) {
    impl_->events.push_back(Event(InputEvent::Kind::Composition, {}, {}, KeyCode::None, std::move(utf8)));
}
void Runtime::InjectFocus(bool focused) {
    impl_->events.push_back(Event(InputEvent::Kind::Focus, {}, {}, KeyCode::None, {}, focused));
}
void Runtime::InjectMinimized(bool minimized) {
    impl_->events.push_back(Event(InputEvent::Kind::Minimized, {}, {}, KeyCode::None, {}, minimized));
}
void Runtime::InjectCloseRequest() { impl_->events.push_back(Event(InputEvent::Kind::Close)); }

// --- Screenshots ---

bool Runtime::DrawNow() { return impl_->renderer && impl_->DrawFrame(); }

std::optional<PixelBuffer> Runtime::ReadPixels() {
    Impl& m = *impl_;
    if (!m.renderer) return std::nullopt;
    m.DrawFrame();
    return m.renderer->ReadPixels();
}

bool Runtime::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    const auto pixels = ReadPixels();
    if (!pixels) {
        if (error) *error = "nothing is drawn in this run";
        return false;
    }
    return SavePng(*pixels, file, error);
}

void Runtime::CaptureScreenshot(const std::filesystem::path& file, std::function<void(bool)> done) {
    impl_->captures.push_back({file, std::move(done)});
}

}  // namespace engine
