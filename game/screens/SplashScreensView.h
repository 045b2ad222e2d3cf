#pragma once
#include "game/screens/PanelView.h"

namespace game {

// The boot splash: static artwork of its template.
class SplashScreensView : public PanelView {};

} // namespace game
