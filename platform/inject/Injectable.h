#pragma once

namespace inject {

class Injector;

// Base of every class the binders fill. Without reflection, each class names its
// injected members in InjectMembers, one line per member.
class Injectable {
public:
    virtual ~Injectable();

    // Fills the members: call the base first, then injector(memberA, memberB).
    virtual void InjectMembers(Injector& injector);
    // Runs once the members are filled.
    virtual void PostConstruct();
};

} // namespace inject
