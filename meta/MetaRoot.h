#pragma once
#include "framework/context/MVCContextRoot.h"
#include "meta/MetaContext.h"

namespace meta {

// The island scene's root.
class MetaRoot : public framework::MVCContextRoot<MetaContext> {};

} // namespace meta
