/*
 * Registers one pool per entry of the helper's list, with its key name, template and count, and
 * logs the time before and after.
 */
#include "game/boot/InitPoolCommand.h"

#include "engine/Log.h"
#include "game/helpers/ClockTime.h"
#include "inject/Injector.h"

namespace game {

void InitPoolCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PoolModel, GameModel);
}

void InitPoolCommand::Execute() {
    const auto& helper = GameModel->PoolHelper();
    // The flag lives in the shared helper, not in the command, so a new command instance also
    // stops here.
    if (helper->IsInited) return;
    engine::Log::Warning("PoolCommand started " + ClockTime());
    helper->IsInited = true;
    for (size_t i = 0; i < helper->List.size(); ++i) {
        const PoolHelperVo& entry = helper->List[i];
        PoolModel->Pool(PoolKeyName(entry.Key), entry.Template, entry.Count);
    }
    engine::Log::Warning("PoolCommand finished " + ClockTime());
}

} // namespace game
