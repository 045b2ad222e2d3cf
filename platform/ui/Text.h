#pragma once
#include "Graphic.h"

#include "engine/Fields.h"

#include <span>
#include <string>

namespace ui {

// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
std::span<const engine::EnumEntry<TextAnchor>> EnumEntries(TextAnchor);

// A line or block of text; rich-text colour tags are kept in text as written.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    void SetText(const std::string& value) { text = value; }

    template <class F> static void Fields(F& f) {
        Graphic::Fields(f);
        f.Field("text", &Text::text);
        f.Field("fontSize", &Text::fontSize);
        f.Field("alignment", &Text::alignment);
        f.Field("richText", &Text::richText);
    }
};

} // namespace ui
