#pragma once
#include <memory>
#include <string>

#include "engine/Template.h"

namespace framework {

// One registered pool: the template it copies, its key and its first count.
struct ObjectPoolVo {
    std::shared_ptr<const engine::Template> Template;
    std::string Key;
    int Count = 0;
};

} // namespace framework
