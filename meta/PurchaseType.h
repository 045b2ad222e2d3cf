#pragma once
#include "engine/Fields.h"

#include <span>

namespace meta {

// How a customization option is obtained (RV: by a rewarded advert).
enum class PurchaseType : int { Free = 0, RV = 1, Currency = 2 };

std::span<const engine::EnumEntry<PurchaseType>> EnumEntries(PurchaseType);

} // namespace meta
