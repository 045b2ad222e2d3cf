/*
 * Passes option changes from the meta signals to the island view between OnRegister and OnRemove.
 */
#include "meta/IslandMediator.h"

#include "inject/Injector.h"

namespace meta {

void IslandMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(MetaSignals, PlayerModel);
}

void IslandMediator::OnRegister() {
    MVCMediator::OnRegister();
    _change = MetaSignals->ChangeCustomizationItem.AddListener([this](game::TabType tab, int index) {
        auto view = View();
        // Every island's mediator hears the signal, so the index comparison limits the change to
        // the selected island.
        if (view && PlayerModel->GetSelectedIslandIndex() == view->Vo.Index) view->OnChangeCustomizationItem(tab, index);
    });
}

void IslandMediator::OnRemove() {
    MVCMediator::OnRemove();
    // Without this the signal would keep a callback to a removed mediator.
    MetaSignals->ChangeCustomizationItem.RemoveListener(_change);
}

} // namespace meta
