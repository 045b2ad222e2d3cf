/*
 * Writes texts and an icon into a dialog and turns its button clicks into events. The constructor
 * exposes the two click handlers by name, and they raise the events that listeners join through
 * the interface. The labels and the icon are handles, and a setter whose handle is empty does
 * nothing.
 */
#include "framework/screen/ConfirmPanel.h"

#include <fstream>

#include "engine/Resources.h"

namespace framework {

namespace {

// The width and height of a PNG file, read from its header; false when there is no such picture.
bool PictureSize(const std::string& file, engine::Vector2& size)
{
    // These 24 bytes cover the signature, the first chunk's length and type, and the width and
    // height at offsets 16 and 20. A shorter file fails the read.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i])
            return false;
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 0 give 256.
    auto read32 = [&](int at) { return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) | header[at + 3]; };
    size = engine::Vector2(static_cast<float>(read32(16)), static_cast<float>(read32(20)));
    return true;
}

} // namespace

ConfirmPanel::ConfirmPanel()
{
    // Registration has to wait for the record, because the mediator reads the icon name from it as
    // it registers.
    SetAutoRegisterWithContext(false);
    Expose("OnConfirmClick", &ConfirmPanel::OnConfirmClick);
    Expose("OnCancelClick", &ConfirmPanel::OnCancelClick);
}

ConfirmPanel::ConfirmPanel(const ConfirmPanel& other)
    : MVCView(other),
      IConfirmPanel(other),
      ui::Callable(other),
      onConfirm(other.onConfirm),
      onCancel(other.onCancel),
      TitleLabel(other.TitleLabel),
      DescriptionLabel(other.DescriptionLabel),
      CancelButtonText(other.CancelButtonText),
      ConfirmButtonText(other.ConfirmButtonText),
      Icon(other.Icon)
{
}

void ConfirmPanel::Write(const engine::Handle<ui::Text>& label, const std::string& value)
{
    if (ui::Text* text = label.Get())
        text->SetText(value);
}

void ConfirmPanel::SetTitle(const std::string& value) { Write(TitleLabel, value); }
void ConfirmPanel::SetDescription(const std::string& value) { Write(DescriptionLabel, value); }
void ConfirmPanel::SetConfirmButtonLabel(const std::string& value) { Write(ConfirmButtonText, value); }
void ConfirmPanel::SetCancelButtonLabel(const std::string& value) { Write(CancelButtonText, value); }

void ConfirmPanel::SetIconName(const std::string& value)
{
    ui::Image* image = Icon.Get();
    if (image == nullptr)
        return;
    // The name "warn" gives "GUI/Sprites/warn"; the extension is added for the file check, while
    // the sprite keeps the path without it.
    const std::string path = std::string(kIconFolder) + value;
    engine::Vector2 size;
    // An empty name, one with ".." that could climb out of the icon folder, or one without a
    // readable PNG clears the sprite, so no earlier icon remains.
    if (value.empty() || value.find("..") != std::string::npos || !PictureSize(engine::Resources::Root() + "/" + path + ".png", size)) {
        image->SetSprite({});
        return;
    }
    image->SetSprite(ui::Sprite{path, size});
    image->SetNativeSize();
}

void ConfirmPanel::OnConfirmClick() { onConfirm.Invoke(); }

void ConfirmPanel::OnCancelClick() { onCancel.Invoke(); }

} // namespace framework
