/*
 * Opens the window, feeds its input to the stage and draws the stage at a steady pace. Each pass
 * of run() handles the waiting events, runs the ticks that are due, follows the keyboard focus,
 * then draws and swaps. Input and drawing both go through fitted(), so they agree on where the
 * stage lies between the black bars. screenshot() draws through the open window if there is one,
 * and otherwise through a hidden surface that it keeps for reuse.
 */
#include "engine/draw/window.h"

#include <SDL.h>

#include <thread>

#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

// The ratios that screens are laid out for; beyond them the window gets black bars.
constexpr double kNarrowest = 4.0 / 3, kWidest = 2500.0 / 1080;
// After a longer hold-up (a dragged window, a sleeping machine) the game goes on from where it was.
constexpr int kMostTicksAFrame = 15;

// Set at the end of the constructor and cleared by the destructor; screenshot() goes by it.
Window* openWindow = nullptr;

[[noreturn]] void cannot(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// A window of SDL's with a GL context and a renderer.
class Surface {
public:
    Surface(const std::string& title, int width, int height, Uint32 flags) {
        // SDL otherwise turns an interrupt into SDL_QUIT. Nothing polls events for a hidden
        // surface, so there the signal must keep its usual effect of ending the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, flags & SDL_WINDOW_HIDDEN ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannot("find a display");
        // Without a display SDL falls back on a driver that shows nothing.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // screenshot() sets the hint itself, so its hidden surface gets past this check.
            throw std::runtime_error("cannot find a display to open the window on");
        }
        // These must be set before the window is created, as they decide its pixel format and the
        // kind of context.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | flags);
        if (!window) cannot("open a window");
        context_ = SDL_GL_CreateContext(window);
        if (!context_) cannot("draw with OpenGL ES 2");
        // Only now is there a current context, which the renderer needs from its first moment to
        // its last.
        renderer.emplace();
    }

    ~Surface() {
        // Left to the optional's own destructor, this would happen after the context is gone.
        renderer.reset();
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void draw(Stage& stage, Rect viewport) {
        stage.draw(list_);
        renderer->render(list_, viewport, stage.seconds());
    }

    SDL_Window* window = nullptr;
    std::optional<Renderer> renderer;

private:
    SDL_GLContext context_ = nullptr;
    DrawList list_;
};

// The largest rectangle of the content's ratio in the middle of a frame.
Rect fitted(Size content, Size frame) {
    // The tighter side decides. Content of 1600 x 900 in a frame of 1000 x 1000 is scaled by 0.625
    // and gets a rectangle 1000 wide and 563 high, 218 from the bottom.
    const Size size = content * std::min(frame.width / content.width, frame.height / content.height);
    return {std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2),
            std::round(size.width), std::round(size.height)};
}

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Letters and digits arrive as SDL_TEXTINPUT instead.
        default: return std::nullopt;
    }
}

void type(KeyboardFocus& focus, const SDL_Event& event) {
    // The event is a union, so its type must be settled before event.key is read below.
    if (event.type == SDL_TEXTINPUT) return focus.textEntered(event.text.text);
    if (event.type == SDL_TEXTEDITING) return focus.textComposed(event.edit.text);
    if (const auto key = keyFor(event.key.keysym.sym)) return focus.keyPressed(*key);
    if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        // The clipboard text is the caller's to free, and with SDL's own function.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) focus.textEntered(pasted.get());
    }
}

}  // namespace

struct Window::Parts {
    Stage& stage;
    Surface surface;
    bool closed = false;

    // At least 1 each way, so the ratios taken from it never divide by zero.
    Size measure(void (*getter)(SDL_Window*, int*, int*)) const {
        int width = 1, height = 1;
        getter(surface.window, &width, &height);
        return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
    }
    // In window units, as mouse positions are; viewport() measures in pixels, of which a
    // high-density screen has more.
    Size frame() const { return measure(SDL_GetWindowSize); }
    Rect viewport() const { return fitted(stage.visibleSize(), measure(SDL_GL_GetDrawableSize)); }

    // Keeps the stage's height and fits its width to the frame. At height 1080, a frame of 1920 x
    // 1080 gives 1920, one of 3000 x 1000 is held to 2500, and one of 500 x 1000 to 1440.
    void followFrame() {
        const double height = stage.visibleSize().height;
        stage.setVisibleSize(
            {std::round(height * std::clamp(frame().width / frame().height, kNarrowest, kWidest)), height});
    }

    // SDL counts y downwards, the stage upwards. With 1920 x 1080 visible in a frame of 960 x 540,
    // (480, 135) becomes (960, 810). A point in the black bars lands outside the visible size.
    Vec2 toStage(int x, int y) const {
        const Rect shown = fitted(stage.visibleSize(), frame());
        return stage.visibleSize().at({(x - shown.x) / shown.width, (frame().height - y - shown.y) / shown.height});
    }

    // SDL reports the first finger as the mouse.
    void handle(const SDL_Event& event) {
        TouchDispatcher& touches = stage.touches();
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_MOUSEMOTION: touches.move(toStage(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) touches.begin(toStage(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) touches.end(toStage(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                touches.turnWheel(toStage(x, y), {event.wheel.preciseX, event.wheel.preciseY});
                break;
            }
            case SDL_TEXTINPUT:
            case SDL_TEXTEDITING:
            case SDL_KEYDOWN:
                if (const auto pinned = pin(stage.focusedNode())) shielded(type, *stage.keyboardFocus(), event);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followFrame();
                // The button may be released over another program, and that release might not be
                // reported here.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touches.cancel();
                break;
        }
    }

    // The input method, or a phone's keyboard, is up only while a field has the focus.
    void followFocus() {
        const Node* field = stage.focusedNode();
        // Acts only when the focus and SDL's state differ, so the rectangle below is set as text
        // input starts and not on every pass.
        if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!field) return SDL_StopTextInput();
        const Rect shown = fitted(stage.visibleSize(), frame()), box = field->worldBounds();
        const double scale = shown.height / stage.visibleSize().height;
        // The way back from toStage(): the top of the box in the stage becomes its upper edge in
        // the window. In the example there, a top of 810 gives 540 - 405 = 135.
        const SDL_Rect place{static_cast<int>(shown.x + box.x * scale),
                             static_cast<int>(frame().height - shown.y - box.top() * scale),
                             static_cast<int>(box.width * scale), static_cast<int>(box.height * scale)};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }
};

Window::Window(Stage& stage, const std::string& title, int width, int height)
    : parts_(new Parts{stage, {title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI}}) {
    SDL_SetWindowMinimumSize(parts_->surface.window, 480, 270);
    SDL_GL_SetSwapInterval(1);
    // The stage gets the frame's ratio before anything is drawn.
    parts_->followFrame();
    openWindow = this;
}

Window::~Window() {
    openWindow = nullptr;
}

Window* Window::current() {
    return openWindow;
}

// Game time moves in fixed ticks, however long drawing takes: a slow pass is followed by one that
// runs several.
void Window::run() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / Stage::kTicksPerSecond;
    // The wait is the loop's own step, so the `continue` for a minimised window sleeps as well.
    for (auto nextTick = Clock::now(); !parts_->closed; std::this_thread::sleep_until(nextTick)) {
        for (SDL_Event event; SDL_PollEvent(&event);) parts_->handle(event);
        const auto now = Clock::now();
        // When 40 ticks behind, nextTick is pulled up to 15 before now, and the other 25 are
        // dropped instead of caught up.
        nextTick = std::max(nextTick, now - kTick * kMostTicksAFrame);
        for (; nextTick <= now; nextTick += kTick) parts_->stage.tick();
        parts_->followFocus();
        // The ticks above still run, so the game goes on while minimised; just the drawing is
        // spared.
        if (SDL_GetWindowFlags(parts_->surface.window) & SDL_WINDOW_MINIMIZED) continue;
        shielded([this] { parts_->surface.draw(parts_->stage, parts_->viewport()); });
        SDL_GL_SwapWindow(parts_->surface.window);
    }
}

void Window::close() {
    // run() looks at this between passes, so the current one is still finished.
    parts_->closed = true;
}

Size Window::frameSize() const {
    return parts_->frame();
}

void Window::setFrameSize(Size size) {
    SDL_SetWindowSize(parts_->surface.window, static_cast<int>(size.width), static_cast<int>(size.height));
    // Done at once, as SDL's report of the new size is not handled until events are next polled.
    parts_->followFrame();
}

Bitmap Window::capture() {
    // Drawn afresh and read before any swap, because a swap leaves the back buffer's contents
    // undefined.
    parts_->surface.draw(parts_->stage, parts_->viewport());
    return parts_->surface.renderer->readPixels(parts_->viewport());
}

Bitmap screenshot(Stage& stage, double scale) {
    // The picture then has the size of the window's viewport, and `scale` plays no part.
    if (openWindow) return openWindow->capture();

    // Kept for the next picture of the same size; it is never torn down, as GL may be gone by the program's end.
    static Surface* unseen = nullptr;
    static Size unseenSize;
    const Size size{std::round(stage.visibleSize().width * scale), std::round(stage.visibleSize().height * scale)};
    if (!unseen || size != unseenSize) {
        // Cleared before the new surface is made: should its constructor throw, no dangling
        // pointer stays behind and the next call tries again.
        delete std::exchange(unseen, nullptr);
        // This has to come before the constructor below, which starts SDL's video and thereby
        // picks the driver. The offscreen one needs no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        unseen = new Surface("", static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_HIDDEN);
        unseenSize = size;
    }
    const Rect viewport{0, 0, size.width, size.height};
    unseen->draw(stage, viewport);
    return unseen->renderer->readPixels(viewport);
}

}  // namespace tess
