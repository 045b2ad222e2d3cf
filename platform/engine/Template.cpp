/*
 * Names a template by its description's "name" string, or else by the last part of its path.
 */
#include "Template.h"

namespace engine {

std::string Template::name() const {
    if (description_.is_object() && description_.contains("name") && description_["name"].is_string()) return description_["name"].get<std::string>();
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

} // namespace engine
