/*
 * Turns queued pointer and key events into the state that the Input and Screen queries read. The
 * Queue functions only append; BeginFrame moves events into the one shared InputState, so pointer
 * and key queries keep their answers until the next BeginFrame or Reset. BeginFrame therefore has
 * to run once per frame, before game code asks for input.
 */
#include "Input.h"

#include <deque>
#include <set>

namespace engine {
namespace {

struct PointerEvent {
    enum Kind { Down, Move, Up } kind;
    Vector2 position;
};
struct KeyEvent {
    bool down;
    std::string key;
};

struct InputState {
    std::deque<PointerEvent> pointerQueue;
    std::deque<KeyEvent> keyQueue;
    bool held = false, pressed = false, released = false;
    Vector2 position{0, 0};
    std::set<std::string> keysHeld, keysPressed;
    int width = 540, height = 960;
};

InputState& state() {
    static InputState s;
    return s;
}

} // namespace

bool Input::multiTouchEnabled = true;

bool Input::GetMouseButtonDown(int button) { return button == 0 && state().pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && state().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().released; }
Vector3 Input::mousePosition() { return {state().position.x, state().position.y, 0}; }
// With a single pointer the count is 0 or 1, and it is already 0 on the release frame.
int Input::touchCount() { return state().held ? 1 : 0; }
bool Input::GetKeyDown(const std::string& key) { return state().keysPressed.count(key) > 0; }
bool Input::GetKey(const std::string& key) { return state().keysHeld.count(key) > 0; }

void Input::QueuePointerDown(const Vector2& p) { state().pointerQueue.push_back({PointerEvent::Down, p}); }
void Input::QueuePointerMove(const Vector2& p) { state().pointerQueue.push_back({PointerEvent::Move, p}); }
void Input::QueuePointerUp(const Vector2& p) { state().pointerQueue.push_back({PointerEvent::Up, p}); }
void Input::QueueKeyDown(const std::string& key) { state().keyQueue.push_back({true, key}); }
void Input::QueueKeyUp(const std::string& key) { state().keyQueue.push_back({false, key}); }

void Input::BeginFrame() {
    auto& s = state();
    // Only the edge flags are cleared here; held and position carry over from the last frame.
    s.pressed = s.released = false;
    // Moves apply at once; a press or a release ends this frame's events.
    while (!s.pointerQueue.empty()) {
        const PointerEvent e = s.pointerQueue.front();
        if (e.kind == PointerEvent::Down && s.held) {
            s.pointerQueue.pop_front(); // already down
            continue;
        }
        // A release with no press behind it is dropped whole: it neither moves the pointer nor
        // uses up the frame.
        if (e.kind == PointerEvent::Up && !s.held) {
            s.pointerQueue.pop_front();
            continue;
        }
        s.pointerQueue.pop_front();
        s.position = e.position;
        // With Down, Move, Up queued, the first frame takes Down and stops with pressed set; the
        // second takes Move and Up and ends with released set.
        if (e.kind == PointerEvent::Down) {
            s.held = s.pressed = true;
            break;
        }
        if (e.kind == PointerEvent::Up) {
            s.held = false;
            s.released = true;
            break;
        }
    }
    s.keysPressed.clear();
    while (!s.keyQueue.empty()) {
        const KeyEvent e = s.keyQueue.front();
        s.keyQueue.pop_front();
        if (e.down) {
            // The insert succeeds only for a key that was not held, so repeated downs do not count
            // as new presses.
            if (s.keysHeld.insert(e.key).second) s.keysPressed.insert(e.key);
        } else {
            // keysPressed is left alone, so a key tapped between two frames still reads true from
            // GetKeyDown, while GetKey is already false.
            s.keysHeld.erase(e.key);
        }
    }
}

void Input::Reset() {
    // The screen size outlives a reset; queued events and held keys do not.
    const int w = state().width, h = state().height;
    state() = InputState{};
    state().width = w;
    state().height = h;
    multiTouchEnabled = true;
}

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
// Sizes below 1 become 1, so SetSize(0, -5) gives a 1 by 1 screen and a ratio of the two never
// divides by zero.
void Screen::SetSize(int w, int h) {
    state().width = w > 0 ? w : 1;
    state().height = h > 0 ? h : 1;
}

} // namespace engine
