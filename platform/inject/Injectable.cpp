/*
 * Empty defaults, so a class overrides just the steps it needs.
 */
#include "inject/Injectable.h"

namespace inject {

Injectable::~Injectable() = default;
void Injectable::InjectMembers(Injector&) {}
void Injectable::PostConstruct() {}

} // namespace inject
