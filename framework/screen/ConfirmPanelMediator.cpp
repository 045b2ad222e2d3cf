/*
 * Connects a confirm dialog's events to the callbacks in its record. Registering adds a listener
 * for each button and shows the record's icon. Either button runs its callback, if one is set, and
 * then closes the dialog, even when there is no record.
 */
#include "framework/screen/ConfirmPanelMediator.h"

#include "engine/Component.h"
#include "engine/Instantiate.h"

namespace framework {

std::shared_ptr<ConfirmPanelVo> ConfirmPanelMediator::vo() const
{
    const auto view = View();
    return view ? std::dynamic_pointer_cast<ConfirmPanelVo>(view->GetVo()) : nullptr;
}

void ConfirmPanelMediator::OnRegister()
{
    const auto view = View();
    if (!view)
        return;
    confirmToken_ = view->AddOnConfirm([this] { OnConfirm(); });
    cancelToken_ = view->AddOnCancel([this] { OnCancel(); });
    if (const auto record = vo())
        view->SetIconName(record->Icon);
}

void ConfirmPanelMediator::OnRemove()
{
    if (const auto view = View()) {
        view->RemoveOnConfirm(confirmToken_);
        view->RemoveOnCancel(cancelToken_);
    }
}

void ConfirmPanelMediator::OnConfirm()
{
    // The local pointer keeps the record alive while its callback runs.
    if (const auto record = vo(); record && record->OnConfirm)
        record->OnConfirm();
    Close();
}

void ConfirmPanelMediator::OnCancel()
{
    if (const auto record = vo(); record && record->OnCancel)
        record->OnCancel();
    Close();
}

void ConfirmPanelMediator::Close()
{
    // The view is known here by its interface, so the cast is needed to reach its game object.
    if (const auto view = View())
        if (auto* component = dynamic_cast<engine::Component*>(view.get()))
            engine::Destroy(component->gameObject());
}

} // namespace framework
