#pragma once
#include "framework/view/MVCMediator.h"
#include "game/screens/SplashScreensView.h"

namespace game {

// The splash adds nothing to the base mediator.
class SplashScreensMediator : public framework::MVCMediator<SplashScreensView> {};

} // namespace game
