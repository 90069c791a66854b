// Opening the SDL window and GL ES context, and turning SDL's events into the engine's.
#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <charconv>

namespace kw {

// Opens an SDL window with a GL ES 3.0 context and the renderer on top, and turns SDL's events
// into a RawInputFrame. PumpEvents drains SDL's queue through Translate, which either sets a flag
// on the frame, appends one input event or drops what it does not know. The two share minimised_:
// Translate sets and clears it, and PumpEvents blocks while it is set. Subsystem, window, context
// and renderer are made in that order and taken down in reverse. Size parsing stands apart from
// the window.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // from_chars stops at the first character it cannot use, so each half must also end exactly
  // where expected: "1280x720p" stops at the 'p' and is refused. The results go to the caller only
  // after this test, so a refused text leaves width and height as they were.
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() ||
      b.ptr != text.data() + text.size() || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

Window::Window(const WindowSetup& options) {
  // The software GL driver allocates and frees buffers of shaded vertices on every draw call;
  // left to the defaults the allocator hands each back to the system and takes it again, page
  // by page, which doubled the cost of a frame. Keep freed memory for reuse instead.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // A finger is a finger, not also a mouse; the mouse is not also a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw PlatformError(std::string("no display: ") + SDL_GetError());
  }
  // Attributes count only for windows and contexts created afterwards, so they all come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own buffers
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // The message is copied first, since the cleanup calls may replace SDL's error text. A
    // constructor that throws does not run its destructor, so each failure from here on undoes by
    // hand what has been opened so far.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw PlatformError("cannot open a window: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw PlatformError("no OpenGL ES 3.0: " + why);
  }
  // Asks for vsync without checking the answer, so Present may return without waiting for the
  // display.
  SDL_GL_SetSwapInterval(1);
  try {
    // Built last because it needs a current context, which SDL_GL_CreateContext has just made
    // current on this thread.
    renderer_ = std::make_unique<GlRenderer>(options.renderer);
  } catch (const std::exception& e) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw PlatformError(std::string("the renderer cannot start: ") + e.what());
  }
  // The zero point for the times put on events.
  startTicks_ = SDL_GetTicks64();
}

Window::~Window() {
  // Left to itself the member would be destroyed after this body, when the context its GL objects
  // belong to is already gone.
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// Drawable pixels per window unit: 2560 pixels across a 1280 unit window give 2. A window of zero
// width gives 1 rather than a division by zero.
float Window::PixelScale() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(w) : 1.0f;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

RawInputFrame Window::PumpEvents() {
  RawInputFrame frame;
  SDL_Event event;
  // Minimised: sleep in the event queue until the window is back or the app must close.
  while (minimised_) {
    // A failed wait falls through to the polling loop instead of trying again for ever.
    if (!SDL_WaitEvent(&event)) break;
    Translate(event, frame);
    // Quitting has to end the wait even though minimised_ is still set.
    if (frame.quit) break;
  }
  while (SDL_PollEvent(&event)) Translate(event, frame);
  // Read after the events are handled, so the size matches any resize among them.
  frame.width = DrawableWidth();
  frame.height = DrawableHeight();
  return frame;
}

// Cases that only set a flag return early; those that break fall to the push at the end and become
// one event.
void Window::Translate(const SDL_Event& e, RawInputFrame& frame) {
  // Mouse positions need this scale: at scale 2 in a drawable 1440 high, a mouse y of 100 becomes
  // 1440 - 200 = 1240 from the bottom.
  const float scale = PixelScale();
  const float height = static_cast<float>(DrawableHeight());
  const float width = static_cast<float>(DrawableWidth());
  // Milliseconds to seconds, taken when the event is translated, not when SDL stamped it; events
  // gathered in one pump carry nearly the same time.
  const double now = (SDL_GetTicks64() - startTicks_) / 1000.0;
  // Window units become pixels here and only here; y turns to count from the bottom.
  auto mousePoint = [&](int x, int y) { return Vec2(x * scale, height - y * scale); };
  RawInputEvent out;
  out.time = now;
  switch (e.type) {
    case SDL_QUIT:
      frame.quit = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      frame.suspended = true;
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      frame.resumed = true;
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // Raised only on the change, so a window minimised and then hidden reports one
          // suspension; resumed below works the same way.
          if (!minimised_) frame.suspended = true;
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) frame.resumed = true;
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          frame.resized = true;
          break;
        default:
          break;
      }
      return;
    case SDL_MOUSEMOTION:
      // A mouse event SDL made up from a touch; the finger events already report that touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      out.kind = RawInputKind::MouseMove;
      out.position = mousePoint(e.motion.x, e.motion.y);
      // SDL's y grows downwards, so the vertical movement changes sign.
      out.delta = Vec2(e.motion.xrel * scale, -e.motion.yrel * scale);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawInputKind::MouseDown : RawInputKind::MouseUp;
      out.position = mousePoint(e.button.x, e.button.y);
      // Whatever is neither left nor right counts as 2, side buttons included.
      out.button = e.button.button == SDL_BUTTON_LEFT    ? 0
                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                         : 2;
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      out.kind = RawInputKind::MouseWheel;
      out.delta = Vec2(e.wheel.preciseX, e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.kind = e.type == SDL_FINGERDOWN ? RawInputKind::TouchDown
                 : e.type == SDL_FINGERUP ? RawInputKind::TouchUp
                                          : RawInputKind::TouchMove;
      out.finger = static_cast<int64_t>(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window from its top left, so they scale by
      // the drawable size directly: (0.5, 0.25) in 1280x720 becomes (640, 540).
      out.position = Vec2(e.tfinger.x * width, (1.0f - e.tfinger.y) * height);
      out.delta = Vec2(e.tfinger.dx * width, -e.tfinger.dy * height);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = e.type == SDL_KEYDOWN ? RawInputKind::KeyDown : RawInputKind::KeyUp;
      out.key = SDL_GetKeyName(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      break;
    case SDL_TEXTINPUT:
      out.kind = RawInputKind::Text;
      out.text = e.text.text;
      break;
    default:
      return;
  }
  frame.events.push_back(std::move(out));
}

}  // namespace kw
