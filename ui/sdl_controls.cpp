// The controls' hit test, and their state at creation.
#include "sdl_controls.h"

#include "assets/pictures.h"

std::optional<ClickTarget> clickTargetAt(int x, int y) {
    // Start is tested first, so it would win any overlap; the boxes as given have none.
    if (kStartBox.contains(x, y)) return ClickTarget{ClickTarget::Kind::Start};
    // A click at (60, 120) falls in the second box, x 56 to 86, and gives Button with index 1.
    for (std::size_t i = 0; i < kButtonBoxes.size(); ++i)
        if (kButtonBoxes[i].contains(x, y)) return ClickTarget{ClickTarget::Kind::Button, static_cast<std::int16_t>(i)};
    return std::nullopt;
}

FormState::FormState() : form1(backgroundPicture()), picture2(kPicture2Width, kPicture2Height, kPicture2Ground) {}
