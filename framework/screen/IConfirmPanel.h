/*
 * Lets a mediator work with a confirm dialog without knowing its view class. Adding a listener
 * returns a token that the matching remove call needs, so the caller must keep it for as long as
 * it listens.
 */
#pragma once
#include <functional>
#include <string>

#include "framework/screen/IPanel.h"

namespace framework {

// A panel that asks the player to confirm or cancel.
class IConfirmPanel : public IPanel {
public:
    using Token = int;

    virtual void SetTitle(const std::string& value) = 0;
    virtual void SetDescription(const std::string& value) = 0;
    virtual void SetConfirmButtonLabel(const std::string& value) = 0;
    virtual void SetCancelButtonLabel(const std::string& value) = 0;
    virtual void SetIconName(const std::string& value) = 0;
    virtual Token AddOnConfirm(std::function<void()> listener) = 0;
    virtual void RemoveOnConfirm(Token token) = 0;
    virtual Token AddOnCancel(std::function<void()> listener) = 0;
    virtual void RemoveOnCancel(Token token) = 0;
};

} // namespace framework
