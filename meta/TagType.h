#pragma once
#include "engine/Fields.h"
#include "meta/PurchaseType.h"

#include <span>

namespace meta {

// What an option shows and which path its click takes.
enum class TagType : int { Free = 0, EnoughCurrency = 1, NotEnoughCurrency = 2, RV = 3, Bought = 4 };

std::span<const engine::EnumEntry<TagType>> EnumEntries(TagType);

// The tag of an option from its ownership, how it is obtained, the currency and its price.
[[nodiscard]] TagType UpdateTagType(bool hasBought, PurchaseType sourceType, int playerCurrency, int price);
// The tag of an unowned currency option.
[[nodiscard]] TagType UpdateCurrencyTagType(int playerCurrency, int price);

} // namespace meta
