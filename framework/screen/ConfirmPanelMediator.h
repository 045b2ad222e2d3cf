#pragma once
#include <memory>

#include "framework/screen/ConfirmPanelVo.h"
#include "framework/screen/IConfirmPanel.h"
#include "framework/view/MVCMediator.h"

namespace framework {

// Runs the record's callback for the button pressed, then destroys the dialog.
class ConfirmPanelMediator : public MVCMediator<IConfirmPanel> {
public:
    // The view's record when it is a confirm record, else none.
    [[nodiscard]] std::shared_ptr<ConfirmPanelVo> vo() const;

    void OnRegister() override;
    void OnRemove() override;
    void OnConfirm();
    void OnCancel();

private:
    void Close();

    IConfirmPanel::Token confirmToken_ = 0;
    IConfirmPanel::Token cancelToken_ = 0;
};

} // namespace framework
