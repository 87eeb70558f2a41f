#include "ui/look/ShrinkText.h"

namespace ui::look {

void ShrinkToWidth(engine::Text& text, int largest, int smallest) {
    const float width = text.transform().rect().width;
    text.fontSize = largest;
    while (text.fontSize > smallest && text.PreferredLayoutSize().x > width) --text.fontSize;
}

}  // namespace ui::look
