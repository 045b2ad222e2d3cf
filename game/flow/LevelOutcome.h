#pragma once

namespace game {

// Whether the level of this context has reported its outcome; one per level context.
class LevelOutcome {
public:
    // True the first time; false (logged) for every later Success or Failed of the same level.
    bool Accept(const char* outcome);
    [[nodiscard]] bool IsReported() const { return _reported; }

private:
    bool _reported = false;
};

} // namespace game
