/*
 * Creates an OpenGL 3.3 core context, either in an SDL window or offscreen through EGL, and feeds
 * window input to the engine. Both factories log and return null on failure, and on success leave
 * the context current on the calling thread. Afterwards window_ tells the two kinds apart: without
 * it PumpEvents and Present do nothing, and the size comes from SetOffscreenSize. An offscreen
 * context has no surface, so drawing there needs a framebuffer object.
 */
#include "GlContext.h"

#include "Gl.h"

#include "engine/Input.h"
#include "engine/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

namespace render {
namespace {
// The game names keys in lower case ("space").
std::string KeyName(SDL_Keycode key) {
    // The string copies the name at once, since SDL may reuse its buffer on the next call.
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
} // namespace

GlContext::~GlContext() {
    // Teardown runs backwards: context, window, then the video subsystem.
    if (sdlContext_ != nullptr) SDL_GL_DeleteContext(sdlContext_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (eglContext_ != nullptr) {
        // A context that is still current would only be marked for deletion, so it is released
        // first.
        eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(eglDisplay_, eglContext_);
        eglTerminate(eglDisplay_);
    }
}

bool GlContext::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x != nullptr && *x != 0) || (wayland != nullptr && *wayland != 0);
}

std::unique_ptr<GlContext> GlContext::CreateWindowed(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (ctx->window_ == nullptr) {
        engine::Log::Warning(std::string("No window: ") + SDL_GetError());
        // With window_ null the destructor skips the video subsystem, so it is shut down here. In
        // the later context failure the destructor does it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    ctx->sdlContext_ = SDL_GL_CreateContext(ctx->window_);
    if (ctx->sdlContext_ == nullptr) {
        engine::Log::Warning(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // On high-density screens the drawable can have more pixels than the requested window size.
    SDL_GL_GetDrawableSize(ctx->window_, &ctx->width_, &ctx->height_);
    return ctx;
}

std::unique_ptr<GlContext> GlContext::CreateOffscreen() {
    // This is an extension function, so it is looked up at run time and may be absent.
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getDisplay == nullptr) {
        engine::Log::Warning("No offscreen drawing: EGL has no platform displays");
        return nullptr;
    }
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        engine::Log::Warning("No offscreen drawing: the surfaceless display did not start");
        return nullptr;
    }
    // EGL creates OpenGL ES contexts unless told otherwise, so this has to come before
    // eglCreateContext.
    eglBindAPI(EGL_OPENGL_API);
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // If no config matched, null is passed, which works only where EGL supports contexts without a
    // config.
    EGLContext context = eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        engine::Log::Warning("No offscreen drawing: no OpenGL 3.3 core context");
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        return nullptr;
    }
    // The owner is made only once everything has worked, which is why the failure branches above
    // clean up by hand.
    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->eglDisplay_ = display;
    ctx->eglContext_ = context;
    return ctx;
}

void GlContext::SetOffscreenSize(int width, int height) {
    if (window_ != nullptr) return;
    // At least 1, so the stored size is never zero or negative after this call.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

bool GlContext::PumpEvents() {
    if (window_ == nullptr) return true;
    SDL_Event e;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Window coordinates to the engine's screen pixels, origin bottom-left.
    auto toScreen = [&](int x, int y) {
        // With an 800 x 600 window and a 1600 x 1200 drawable both factors are 2, so a click at
        // (100, 150) becomes (200, 1200 - 300) = (200, 900).
        const float sx = static_cast<float>(width_) / static_cast<float>(windowW);
        const float sy = static_cast<float>(height_) / static_cast<float>(windowH);
        return engine::Vector2(static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy);
    };
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        // Events still queued behind the quit are left unread.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GL_GetDrawableSize(window_, &width_, &height_);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The flag makes downs and ups alternate: a release without a press seen here is
            // dropped.
            if (e.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                pointerDown_ = true;
                engine::Input::QueuePointerDown(toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                pointerDown_ = false;
                engine::Input::QueuePointerUp(toScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION: engine::Input::QueuePointerMove(toScreen(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the event; only the first press is queued.
            if (e.key.repeat == 0) engine::Input::QueueKeyDown(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP: engine::Input::QueueKeyUp(KeyName(e.key.keysym.sym)); break;
        default: break;
        }
    }
    return true;
}

void GlContext::Present() {
    // With the swap interval of 1 set at creation, this can wait for the screen's refresh.
    if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

} // namespace render
