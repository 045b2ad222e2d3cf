#pragma once
#include "engine/Fields.h"
#include "ui/Sprite.h"

#include <string>

namespace game {

// What the fake-unlock offer shows: the offered tool's picture and title.
struct FakeUnlock {
    ui::Sprite FakeUnlockImageSprite;
    std::string FakeUnlockTopicText;

    template <class F> static void Fields(F& f) {
        f.Field("FakeUnlockImageSprite", &FakeUnlock::FakeUnlockImageSprite);
        f.Field("FakeUnlockTopicText", &FakeUnlock::FakeUnlockTopicText);
    }
};

} // namespace game
