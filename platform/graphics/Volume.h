#pragma once
#include "engine/Component.h"

#include <string>

namespace graphics {

// A post-processing volume; weight blends its profile in (0..1).
class Volume : public engine::Component {
public:
    float weight = 1.0f;
    bool isGlobal = true;
    float priority = 0;
    std::string profile; // the effect profile's path

    void SetWeight(float value);
    [[nodiscard]] float GetWeight() const { return weight; }

    template <class F> static void Fields(F& f) {
        f.Property("weight", &Volume::GetWeight, &Volume::SetWeight);
        f.Field("isGlobal", &Volume::isGlobal);
        f.Field("priority", &Volume::priority);
        f.Field("profile", &Volume::profile);
    }
};

} // namespace graphics
