#pragma once
// The forms' sizes at scale 1, as the design gives them (client sizes: a Windows frame adds 6 to
// a width). Every scale shows these sizes multiplied (ui/FormScale); a translation that needs more
// room than a control has moves its neighbours within these sizes, never these sizes themselves.
#include <QSize>

namespace ui::design {

constexpr int kGameNarrowWidth = 575;    // playing: outer width 581, the editor cut off
constexpr int kGameWideWidth = 982;      // the editor shown: outer width 988
constexpr int kGameHeight = 488;

constexpr QSize kLoginDialog{426, 449};
constexpr QSize kAboutBox{531, 266};

}  // namespace ui::design
