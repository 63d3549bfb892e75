/*
 * Forwards each HTML view call to the HtmlViewWidget behind the gadget, doing nothing, or
 * returning 0 or an empty Text, when the gadget has no such widget. CreateHTMLView makes the
 * widget before the gadget, so the link callback holds a shared weak pointer that is filled in
 * afterwards, and it posts an action with the link's address only while the view lives.
 */
#include "platform/html/Html.h"

#include <memory>

#include "platform/gui/GuiBackend.h"
#include "platform/html/HtmlViewWidget.h"

namespace {
// Null for a gadget of any other class.
HtmlViewWidget* ViewOf(const Gadget& view) { return dynamic_cast<HtmlViewWidget*>(GadgetWidget(view)); }
}  // namespace

Gadget CreateHTMLView(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  // The widget learns its gadget only after the gadget is made from it.
  auto self = std::make_shared<std::weak_ptr<GadgetData>>();
  auto* widget = new HtmlViewWidget(nullptr, style, [self](const Text& url) {
    if (Gadget view = self->lock()) PostGadgetEvent(EVENT_GADGETACTION, view, 0, url);
  });
  Gadget view = HostGadget(GADGET_HTMLVIEW, widget, x, y, w, h, group, style);
  *self = view;
  return view;
}

void SetHtmlWriteFolder(const Text& folder) { HtmlViewWidget::SetWriteFolder(folder); }

void HtmlViewGo(const Gadget& view, const Text& pathOrUrl) {
  if (HtmlViewWidget* w = ViewOf(view)) w->Go(pathOrUrl);
}

int HtmlViewStatus(const Gadget& view) {
  HtmlViewWidget* w = ViewOf(view);
  return w ? w->Status() : 0;
}

Text HtmlViewCurrentURL(const Gadget& view) {
  HtmlViewWidget* w = ViewOf(view);
  return w ? w->CurrentUrl() : Text();
}

void HtmlViewBack(const Gadget& view) {
  if (HtmlViewWidget* w = ViewOf(view)) w->Back();
}

void HtmlViewForward(const Gadget& view) {
  if (HtmlViewWidget* w = ViewOf(view)) w->Forward();
}
