#pragma once
#include "engine/DataAsset.h"
#include "engine/Fields.h"
#include "engine/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// The ordered island templates ("Data/Meta/CD_IslandList"); island i is entry i.
class CD_IslandList : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<const engine::Template>> List;

    // Empty when every entry names a template, else what is wrong.
    [[nodiscard]] std::string Problem() const;
    // Why entry `position` breaks the island rules (index equal to position, at least one build
    // item, costs not negative and adding up to the house total, at most three options per tab);
    // empty when it keeps them.
    [[nodiscard]] static std::string EntryProblem(const std::shared_ptr<const engine::Template>& entry, int position);

    template <class F> static void Fields(F& f) { f.Field("List", &CD_IslandList::List); }
};

} // namespace meta
