/*
 * Supplies the names of the purchase and tag values and works out an option's tag. Ownership
 * outranks the way an option is obtained, and the currency is compared with the price only for
 * unowned currency options.
 */
#include "meta/TagType.h"

namespace meta {

std::span<const engine::EnumEntry<PurchaseType>> EnumEntries(PurchaseType) {
    static constexpr engine::EnumEntry<PurchaseType> entries[] = {
        {PurchaseType::Free, "Free"}, {PurchaseType::RV, "RV"}, {PurchaseType::Currency, "Currency"}};
    return entries;
}

std::span<const engine::EnumEntry<TagType>> EnumEntries(TagType) {
    static constexpr engine::EnumEntry<TagType> entries[] = {{TagType::Free, "Free"},
                                                             {TagType::EnoughCurrency, "EnoughCurrency"},
                                                             {TagType::NotEnoughCurrency, "NotEnoughCurrency"},
                                                             {TagType::RV, "RV"},
                                                             {TagType::Bought, "Bought"}};
    return entries;
}

TagType UpdateCurrencyTagType(int playerCurrency, int price) {
    // An exact match is enough: 100 against a price of 100 gives EnoughCurrency, 99 gives
    // NotEnoughCurrency.
    return playerCurrency < price ? TagType::NotEnoughCurrency : TagType::EnoughCurrency;
}

TagType UpdateTagType(bool hasBought, PurchaseType sourceType, int playerCurrency, int price) {
    if (hasBought) return TagType::Bought;
    switch (sourceType) {
    case PurchaseType::Free: return TagType::Free;
    case PurchaseType::RV: return TagType::RV;
    case PurchaseType::Currency: return UpdateCurrencyTagType(playerCurrency, price);
    }
    // Reached only by a number outside the enumerators, which an int-based enum can hold.
    return TagType::Free;
}

} // namespace meta
