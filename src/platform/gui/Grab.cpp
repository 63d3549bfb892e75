// Pictures of gadgets as they would be shown, for checks without a screen.
#include <QPixmap>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

QImage GrabGadget(const Gadget& gadget) {
  if (!gadget || !gadget->widget) return {};
  g_grabbing = true;
  QImage image = gadget->widget->grab().toImage();
  g_grabbing = false;
  return image;
}

bool SaveGadgetImage(const Gadget& gadget, const Text& pngPath) {
  QImage image = GrabGadget(gadget);
  return !image.isNull() && image.save(ToQ(pngPath), "PNG");
}
