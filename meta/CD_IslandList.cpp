#include "meta/CD_IslandList.h"

namespace meta {

std::string CD_IslandList::Problem() const {
    for (size_t i = 0; i < List.size(); ++i)
        if (!List[i]) return "island entry " + std::to_string(i) + " has no template";
    return {};
}

} // namespace meta
