/*
 * Draws from one shared generator with a fixed starting seed, so results repeat only while the
 * calls keep the same order and number.
 */
#include "Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(12345);
    return e;
}
// Dropping 11 of 64 bits leaves 53, as many as a double holds exactly; the factor is 2 to the
// power -53.
double unit() { return static_cast<double>(engine()() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
} // namespace

void Random::Seed(uint64_t seed) { engine().seed(seed); }

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first so that hi - lo cannot overflow int. Range(2, 5) has span 3 and gives 2, 3 or
    // 4.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(engine()() % span));
}

float Random::Range(float lo, float hi) { return lo + static_cast<float>(unit()) * (hi - lo); }

float Random::value() { return static_cast<float>(unit()); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Redrawing points in the cube's corners keeps the spread even.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 v = insideUnitSphere();
        const float len = glm::length(v);
        // Very short vectors are redrawn, as dividing by a length near zero is imprecise.
        if (len > 1e-3f) return v / len;
    }
}

} // namespace engine
