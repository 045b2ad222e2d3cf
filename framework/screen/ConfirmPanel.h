#pragma once
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "framework/screen/IConfirmPanel.h"
#include "framework/view/MVCView.h"
#include "ui/Callable.h"
#include "ui/Image.h"
#include "ui/SceneEvent.h"
#include "ui/Text.h"

namespace framework {

// The confirm dialog: title, description, icon, and confirm and cancel buttons whose
// handlers raise the panel's events. The panel manager registers it after setting its record.
class ConfirmPanel : public MVCView, public IConfirmPanel, public ui::Callable {
public:
    // Where icons are loaded from.
    static constexpr const char* kIconFolder = "GUI/Sprites/";

    ConfirmPanel();
    // A copy has no record and no run-time listeners.
    ConfirmPanel(const ConfirmPanel& other);

    void SetTitle(const std::string& value) override;
    void SetDescription(const std::string& value) override;
    void SetConfirmButtonLabel(const std::string& value) override;
    void SetCancelButtonLabel(const std::string& value) override;
    // Shows the picture "GUI/Sprites/" + name at its own size; no picture when there is none.
    void SetIconName(const std::string& value) override;
    Token AddOnConfirm(std::function<void()> listener) override { return onConfirm.AddListener(std::move(listener)); }
    void RemoveOnConfirm(Token token) override { onConfirm.RemoveListener(token); }
    Token AddOnCancel(std::function<void()> listener) override { return onCancel.AddListener(std::move(listener)); }
    void RemoveOnCancel(Token token) override { onCancel.RemoveListener(token); }
    [[nodiscard]] std::shared_ptr<IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<IPanelVo> record) override { vo = std::move(record); }

    // Button handlers of the template.
    void OnConfirmClick();
    void OnCancelClick();

    template <class F>
    static void Fields(F& f)
    {
        MVCView::Fields(f);
        f.Field("TitleLabel", &ConfirmPanel::TitleLabel);
        f.Field("DescriptionLabel", &ConfirmPanel::DescriptionLabel);
        f.Field("CancelButtonText", &ConfirmPanel::CancelButtonText);
        f.Field("ConfirmButtonText", &ConfirmPanel::ConfirmButtonText);
        f.Field("Icon", &ConfirmPanel::Icon);
    }

    ui::SceneEvent onConfirm;
    ui::SceneEvent onCancel;
    engine::Handle<ui::Text> TitleLabel;
    engine::Handle<ui::Text> DescriptionLabel;
    engine::Handle<ui::Text> CancelButtonText;
    engine::Handle<ui::Text> ConfirmButtonText;
    engine::Handle<ui::Image> Icon;
    std::shared_ptr<IPanelVo> vo;

private:
    static void Write(const engine::Handle<ui::Text>& label, const std::string& value);
};

} // namespace framework
