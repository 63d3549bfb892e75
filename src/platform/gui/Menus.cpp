// Menus of a window's menu bar. An item's check mark and enabled state
// change only by the program; choosing an item queues a menu action.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/GadgetData.h"

namespace {

// The menu that holds the children of a menu gadget, made on first use.
QMenu* SubMenu(GadgetData* parent) {
  if (parent->menu) return parent->menu;
  if (auto* bar = qobject_cast<QMenuBar*>(parent->widget.data())) {
    (void)bar;
    return nullptr;  // the root holds top menus directly
  }
  if (!parent->action) return nullptr;
  auto* owner = qobject_cast<QWidget*>(parent->action->parent());
  auto* menu = new QMenu(owner);
  parent->menu = menu;
  parent->action->setMenu(menu);
  return menu;
}

}  // namespace

Gadget CreateMenu(const Text& text, int tag, const Gadget& parent, int, int) {
  EnsureGuiApplication();
  if (!parent || parent->cls != GADGET_MENUITEM) return nullptr;
  auto g = std::make_shared<GadgetData>();
  g->cls = GADGET_MENUITEM;
  g->tag = tag;
  g->group = parent;
  g->source = text;
  g->bound = BindAtCreation();

  if (auto* bar = qobject_cast<QMenuBar*>(parent->widget.data())) {
    auto* menu = new QMenu(bar);
    g->menu = menu;
    g->action = menu->menuAction();
    bar->addMenu(menu);
  } else {
    QMenu* menu = SubMenu(parent.get());
    if (!menu) return nullptr;
    auto* action = new QAction(menu);
    if (text.Empty() && tag == 0) action->setSeparator(true);
    menu->addAction(action);
    g->action = action;
  }
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  QObject::connect(g->action, &QAction::triggered, [weak] {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    if (raw->action && raw->action->isCheckable()) raw->action->setChecked(raw->checked);
    Gadget window = WindowOf(raw);
    // A disabled window, or one with a dialog over it, takes no menu command.
    if (window && !TakesInput(window.get())) return;
    QueueEvent(MakeEvent(EVENT_MENUACTION, raw, raw->tag));
  });
  ApplyText(g.get());
  parent->kids.push_back(g);
  return g;
}

namespace {
void SetChecked(const Gadget& menu, bool on) {
  if (!menu || !menu->action) return;
  menu->checked = on;
  menu->action->setCheckable(true);
  menu->action->setChecked(on);
}
}  // namespace

void CheckMenu(const Gadget& menu) { SetChecked(menu, true); }
void UncheckMenu(const Gadget& menu) { SetChecked(menu, false); }
int MenuChecked(const Gadget& menu) { return menu && menu->checked ? 1 : 0; }

void EnableMenu(const Gadget& menu) {
  if (menu && menu->action) menu->action->setEnabled(true);
}

void DisableMenu(const Gadget& menu) {
  if (menu && menu->action) menu->action->setEnabled(false);
}
