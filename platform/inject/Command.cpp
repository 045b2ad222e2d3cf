#include "inject/Command.h"

#include "inject/CommandRun.h"

namespace inject {

Command::~Command() = default;

void Command::Retain()
{
    if (!failed_)
        retained_ = true;
}

void Command::Release()
{
    if (!retained_)
        return;
    retained_ = false;
    // Inside Execute the run sees the cleared flag when Execute returns.
    if (executing_)
        return;
    if (const std::shared_ptr<CommandRun> run = run_.lock())
        run->Released(*this);
}

void Command::Fail()
{
    if (failed_)
        return;
    failed_ = true;
    retained_ = false;
    if (const std::shared_ptr<CommandRun> run = run_.lock())
        run->Failed(*this);
}

} // namespace inject
