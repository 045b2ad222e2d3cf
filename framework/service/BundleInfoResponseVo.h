#pragma once
#include <string>
#include <vector>

#include "framework/service/BundleDataVo.h"

namespace framework {

// A bundle catalogue as a backend answers it.
struct BundleInfoResponseVo {
    std::vector<BundleDataVo> list;
    std::string root;
};

} // namespace framework
