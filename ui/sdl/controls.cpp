// The controls' hit test, and their state at creation.
#include "controls.h"

#include "assets/pictures.h"

std::optional<ClickTarget> clickTargetAt(int x, int y) {
    if (layout::kStartButton.contains(x, y)) return ClickTarget{ClickTarget::Kind::Start};
    for (std::size_t i = 0; i < layout::kStopButtons.size(); ++i)
        if (layout::kStopButtons[i].contains(x, y)) return ClickTarget{ClickTarget::Kind::Button, static_cast<i16>(i)};
    return std::nullopt;
}

FormState::FormState() : form1(backgroundPicture()), picture2(layout::kPicture2.w, layout::kPicture2.h, layout::kPicture2Ground) {}
