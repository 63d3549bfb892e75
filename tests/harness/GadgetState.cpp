// Reads the enabled state the GUI layer keeps for a window or a menu item;
// the program itself never needs to ask.
#include <QAction>

#include "AppHarness.h"
#include "platform/gui/GadgetData.h"

namespace harness {

bool Enabled(const Gadget& gadget) {
  if (!gadget) return false;
  if (gadget->cls == GADGET_WINDOW) return gadget->enabled;
  if (gadget->action) return gadget->action->isEnabled();
  return gadget->widget && gadget->widget->isEnabled();
}

}  // namespace harness
