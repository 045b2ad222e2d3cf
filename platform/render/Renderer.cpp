/*
 * Sets up the OpenGL context and produces each frame in an offscreen target: background, scene,
 * then user interface. In windowed mode the finished target is copied to the window and presented;
 * offscreen it simply stays in the target, where ReadPixels and Screenshot find it. Create must
 * succeed before anything else is called, as the other methods use context_ without checking it.
 */
#include "Renderer.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <algorithm>
#include <functional>

namespace render {

// The context is made before Init because shaders and buffers need one. It is also the first
// member declared, hence destroyed last, so the drawers can still delete their OpenGL objects,
// even when a failed Init discards the renderer here.
std::unique_ptr<Renderer> Renderer::Create(bool wantWindow, int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (wantWindow && GlContext::DisplayAvailable()) r->context_ = GlContext::CreateWindowed(width, height, "sawdust");
    // Reached without a context both when no window was wanted and when opening one failed, so a
    // failed window falls back to offscreen.
    if (!r->context_) {
        r->context_ = GlContext::CreateOffscreen();
        if (r->context_) r->context_->SetOffscreenSize(width, height);
    }
    if (!r->context_ || !r->Init()) {
        engine::Log::Warning("Nothing is drawn: no OpenGL context");
        return nullptr;
    }
    return r;
}

bool Renderer::Init() { return meshes_.Init() && painter_.Init(); }

void Renderer::DrawFrame() {
    const int w = context_->width(), h = context_->height();
    // Done each frame so that the target follows the context's current size; on failure the whole
    // frame is skipped.
    if (!target_.Resize(w, h)) return;
    engine::Screen::SetSize(w, h);
    target_.Bind();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color sky = camera != nullptr ? camera->backgroundColor : engine::Color(0.2f, 0.2f, 0.25f, 1);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (engine::World::CurrentOrNull() != nullptr) {
        DrawScene();
        DrawCanvases();
    }
    if (context_->windowed()) {
        target_.BlitToWindow(w, h);
        context_->Present();
    }
}

void Renderer::DrawCanvases() {
    auto& world = engine::World::Current();
    std::vector<ui::Canvas*> roots;
    // Nested canvases are left out because the walk from their root reaches them; listing them too
    // would draw them twice.
    for (ui::Canvas* c : world.FindObjectsOfType<ui::Canvas>())
        if (c->enabled() && ui::Canvas::RootOf(c->gameObject()) == c) roots.push_back(c);
    // The stable sort keeps canvases with equal sortingOrder in the order they were found.
    std::stable_sort(roots.begin(), roots.end(), [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    painter_.Begin(context_->width(), context_->height());
    for (ui::Canvas* canvas : roots) {
        const float scale = canvas->scaleFactor();
        // Sibling order is drawing order: later children are on top.
        std::function<void(engine::GameObject*)> draw = [&](engine::GameObject* go) {
            // Returning here skips the children as well, so an inactive object hides its whole
            // subtree.
            if (!go->activeInHierarchy() || go->IsDestroyed()) return;
            auto* rt = dynamic_cast<ui::RectTransform*>(go->transform());
            // An object without a RectTransform paints nothing itself, but its children are still
            // visited.
            if (rt != nullptr) {
                const float groupAlpha = ui::CanvasGroup::Of(go).alpha;
                const ui::Rect r = rt->ScreenRect();
                if (auto* image = go->GetComponent<ui::Image>(); image != nullptr && image->enabled()) {
                    engine::Color c = image->drawnColor();
                    c.a *= groupAlpha;
                    GLuint texture = textures_.Get(image->sprite.path);
                    // An image with no usable texture is drawn with the white one and so shows as
                    // a plain rectangle in its colour.
                    painter_.Rect(r.x, r.y, r.width, r.height, c, texture != 0 ? texture : textures_.White(), image->fillAmount);
                }
                // Text comes after the image, so on an object with both it lies on top.
                if (auto* text = go->GetComponent<ui::Text>(); text != nullptr && text->enabled()) {
                    engine::Color c = text->drawnColor();
                    c.a *= groupAlpha;
                    const bool centred = text->alignment == ui::TextAnchor::MiddleCenter || text->alignment == ui::TextAnchor::UpperCenter ||
                                         text->alignment == ui::TextAnchor::LowerCenter;
                    // Font size follows the canvas scale: size 24 at scale 1.5 is drawn at 36
                    // pixels.
                    painter_.Text(text->text, r.x, r.y, r.width, r.height, static_cast<float>(text->fontSize) * scale, c, centred);
                }
            }
            for (engine::Transform* child : go->transform()->children()) draw(child->gameObject());
        };
        draw(canvas->gameObject());
    }
    painter_.End();
}

} // namespace render
