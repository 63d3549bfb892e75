// Buttons, labels, text fields and areas, combo boxes and list boxes with
// their items. Only the user's actions raise events.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QValidator>

#include "platform/gui/GadgetData.h"

namespace {

// Returns the text unchanged and sets bound from BindAtCreation(). Each gadget or item therefore
// records at creation whether its source is bound, and Shown(source, bound) later turns that pair
// into what is displayed.
Text Bindable(const Text& text, bool& bound) {
  bound = BindAtCreation();
  return text;
}

// An action is queued only while g_codeChange is zero. Signals Qt emits while a CodeChange guard
// is alive around the program's own widget changes therefore raise no event.
void Action(GadgetData* g, int data) {
  if (g_codeChange == 0) QueueEvent(MakeEvent(EVENT_GADGETACTION, g, data));
}

}  // namespace

Gadget CreateButton(const Text& text, int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  QWidget* parent = ClientOf(group);
  // The three low bits of style choose the kind: a checkbox, a radio, or a push button for every
  // other value.
  int kind = style & 7;
  QAbstractButton* button;
  if (kind == BUTTON_CHECKBOX) {
    button = new QCheckBox(parent);
  } else if (kind == BUTTON_RADIO) {
    button = new QRadioButton(parent);  // radios sharing a parent form one choice
  } else {
    button = new QPushButton(parent);
    // Push buttons are set to take focus both by Tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
  }
  // The gadget is made before its text is applied, because ApplyText works on the gadget's widget.
  Gadget g = NewChild(GADGET_BUTTON, style, group, button, x, y, w, h);
  g->source = Bindable(text, g->bound);
  ApplyText(g.get());
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // clicked comes only from the user (or an Enter on the window), never
  // from setChecked; a radio reports only the button that was ticked.
  QObject::connect(button, &QAbstractButton::clicked, [weak, button](bool checked) {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    // A checkable button reports 1 when it became ticked and 0 when unticked. A button that cannot
    // be checked always reports 0.
    Action(raw, button->isCheckable() ? (checked ? 1 : 0) : 0);
  });
  // BUTTON_OK is none of the checkable kinds, so the button is a QPushButton and the cast holds.
  // The window keeps it as defaultButton when the gadget has a window.
  if (kind == BUTTON_OK) {
    if (Gadget window = WindowOf(g.get())) window->defaultButton = button;
    static_cast<QPushButton*>(button)->setDefault(true);
  }
  return g;
}

void SetButtonState(const Gadget& gadget, int state) {
  auto* button = gadget ? qobject_cast<QAbstractButton*>(gadget->widget.data()) : nullptr;
  // Push buttons, null gadgets and other widgets are ignored, so only checkboxes and radios take a
  // state.
  if (!button || !button->isCheckable()) return;
  CodeChange quiet;
  // An exclusive radio cannot be unticked directly.
  bool exclusive = button->autoExclusive();
  // Exclusivity is lifted only while unticking and is restored right after. A radio can therefore
  // end with no button of its set ticked.
  if (!state) button->setAutoExclusive(false);
  button->setChecked(state != 0);
  button->setAutoExclusive(exclusive);
}

int ButtonState(const Gadget& gadget) {
  auto* button = gadget ? qobject_cast<QAbstractButton*>(gadget->widget.data()) : nullptr;
  // Null gadgets, non-buttons and unticked buttons give 0.
  return button && button->isChecked() ? 1 : 0;
}

Gadget CreateLabel(const Text& text, int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* label = new QLabel(ClientOf(group));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // LABEL_CENTER wins when both alignment bits are set. Text is always top-aligned, so wrapped
  // lines start at the label's top.
  Qt::Alignment align = style & LABEL_CENTER ? Qt::AlignHCenter : style & LABEL_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(align | Qt::AlignTop);
  // The two low style bits pick the frame: a plain box, a sunken panel, or none for other values.
  if ((style & 3) == LABEL_FRAME) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  if ((style & 3) == LABEL_SUNKENFRAME) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Gadget g = NewChild(GADGET_LABEL, style, group, label, x, y, w, h);
  g->source = Bindable(text, g->bound);
  ApplyText(g.get());
  return g;
}

Gadget CreateTextField(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* edit = new QLineEdit(ClientOf(group));
  Gadget g = NewChild(GADGET_TEXTFIELD, style, group, edit, x, y, w, h);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // textEdited fires only for the user's typing, never for setText, so text set by the program
  // raises no action.
  QObject::connect(edit, &QLineEdit::textEdited, [weak](const QString&) {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    Action(raw, 0);
  });
  return g;
}

void SetTextFieldMaxLength(const Gadget& gadget, int length) {
  if (!gadget) return;
  // Gadgets that are not single-line fields ignore the length.
  if (auto* edit = qobject_cast<QLineEdit*>(gadget->widget.data())) edit->setMaxLength(length);
}

namespace {
// Accepts or rejects the whole text at once; the cursor position is unused. With no Intermediate
// state, an edit whose result the predicate refuses is refused by QLineEdit. Every partial input
// must therefore already pass the check.
class CheckValidator : public QValidator {
 public:
  CheckValidator(std::function<bool(const Text&)> takes, QObject* parent) : QValidator(parent), takes_(std::move(takes)) {}
  State validate(QString& input, int&) const override { return takes_(FromQ(input)) ? Acceptable : Invalid; }

 private:
  std::function<bool(const Text&)> takes_;
};
}  // namespace

void SetTextFieldCheck(const Gadget& gadget, std::function<bool(const Text&)> takes) {
  if (!gadget) return;
  if (auto* edit = qobject_cast<QLineEdit*>(gadget->widget.data()))
    edit->setValidator(new CheckValidator(std::move(takes), edit));
}

Gadget CreateTextArea(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* area = new QPlainTextEdit(ClientOf(group));
  area->setLineWrapMode(style & TEXTAREA_WORDWRAP ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Tab moves the focus instead of inserting a tab character.
  area->setTabChangesFocus(true);
  Gadget g = NewChild(GADGET_TEXTAREA, style, group, area, x, y, w, h);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // textChanged also fires for setPlainText. Only the g_codeChange test in Action keeps
  // ApplyText's changes from becoming actions.
  QObject::connect(area, &QPlainTextEdit::textChanged, [weak] {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    Action(raw, 0);
  });
  return g;
}

Gadget CreateComboBox(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* combo = new QComboBox(ClientOf(group));
  // The combo is not editable, so only its items can be chosen.
  combo->setEditable(false);
  Gadget g = NewChild(GADGET_COMBOBOX, style, group, combo, x, y, w, h);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // activated comes from a user choice, not from setCurrentIndex. The chosen index travels as the
  // event data.
  QObject::connect(combo, &QComboBox::activated, [weak](int index) {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    Action(raw, index);
  });
  return g;
}

Gadget CreateListBox(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* list = new QListWidget(ClientOf(group));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  Gadget g = NewChild(GADGET_LISTBOX, style, group, list, x, y, w, h);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // A selection by the user, with the mouse or the arrow keys, is
  // reported: what the list highlights is what the program acts on.
  QObject::connect(list, &QListWidget::itemSelectionChanged, [weak, list] {
    Gadget held = weak.lock();
    // This handler checks g_codeChange itself, because it queues a select event rather than going
    // through Action.
    if (!held || g_codeChange != 0) return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // When the selection was cleared, selectedItems is empty and nothing is queued.
    if (!selected.isEmpty()) QueueEvent(MakeEvent(EVENT_GADGETSELECT, held.get(), list->row(selected.front())));
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [weak, list](QListWidgetItem* item) {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    Action(raw, list->row(item));
  });
  return g;
}

// ---- Items -------------------------------------------------------------

void ApplyItemText(GadgetData* g, int index) {
  // Out-of-range indexes do nothing. The item's shown text is rebuilt from its source and bound
  // flag.
  if (index < 0 || index >= static_cast<int>(g->items.size())) return;
  QString text = ToQ(Shown(g->items[index].source, g->items[index].bound));
  CodeChange quiet;
  if (auto* combo = qobject_cast<QComboBox*>(g->widget.data())) combo->setItemText(index, text);
  if (auto* list = qobject_cast<QListWidget*>(g->widget.data()))
    if (QListWidgetItem* item = list->item(index)) item->setText(text);
}

void AddGadgetItem(const Gadget& gadget, const Text& text, const Text& extra) {
  if (!gadget || !gadget->widget) return;
  GadgetItem item;
  item.source = text;
  item.bound = BindAtCreation();
  item.extra = extra;
  QString shown = ToQ(Shown(item.source, item.bound));
  CodeChange quiet;
  if (auto* combo = qobject_cast<QComboBox*>(gadget->widget.data())) {
    combo->addItem(shown);
  } else if (auto* list = qobject_cast<QListWidget*>(gadget->widget.data())) {
    list->addItem(shown);
  } else {
    return;
  }
  // The item is stored only after the widget took the row, so entry i of items is always row i of
  // the combo or list. Other gadget kinds store nothing.
  gadget->items.push_back(item);
}

void DisableGadgetItem(const Gadget& gadget, int index) {
  if (!gadget || index < 0 || index >= static_cast<int>(gadget->items.size())) return;
  if (auto* combo = qobject_cast<QComboBox*>(gadget->widget.data())) {
    // When the combo's model is a QStandardItemModel, as Qt's default one is, the row's item is
    // disabled and cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
      if (QStandardItem* item = model->item(index)) item->setEnabled(false);
  } else if (auto* list = qobject_cast<QListWidget*>(gadget->widget.data())) {
    if (QListWidgetItem* item = list->item(index)) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
}

void ClearGadgetItems(const Gadget& gadget) {
  if (!gadget || !gadget->widget) return;
  CodeChange quiet;
  if (auto* combo = qobject_cast<QComboBox*>(gadget->widget.data())) combo->clear();
  if (auto* list = qobject_cast<QListWidget*>(gadget->widget.data())) list->clear();
  // The widget rows and the items vector are emptied together, keeping them the same length.
  gadget->items.clear();
}

int CountGadgetItems(const Gadget& gadget) { return gadget ? static_cast<int>(gadget->items.size()) : 0; }

void SelectGadgetItem(const Gadget& gadget, int index) {
  if (!gadget || !gadget->widget) return;
  // An index past the end becomes -1, meaning no selection. For example, with 3 items an index of
  // 5 gives -1. A negative index is passed on as given.
  if (index >= CountGadgetItems(gadget)) index = -1;
  CodeChange quiet;
  if (auto* combo = qobject_cast<QComboBox*>(gadget->widget.data())) combo->setCurrentIndex(index);
  if (auto* list = qobject_cast<QListWidget*>(gadget->widget.data())) {
    if (index < 0) {
      // Both steps are needed because SelectedGadgetItem asks for a current item that is also
      // selected. Clearing only one of the two could leave it reporting a row.
      list->clearSelection();
      list->setCurrentRow(-1);
    } else {
      list->setCurrentRow(index);
      list->scrollToItem(list->item(index));
    }
  }
}

int SelectedGadgetItem(const Gadget& gadget) {
  if (!gadget) return -1;
  if (auto* combo = qobject_cast<QComboBox*>(gadget->widget.data())) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(gadget->widget.data())) {
    QListWidgetItem* item = list->currentItem();
    // A current row that is not selected counts as none.
    return item && item->isSelected() ? list->row(item) : -1;
  }
  return -1;
}

Text GadgetItemText(const Gadget& gadget, int index) {
  if (!gadget || index < 0 || index >= CountGadgetItems(gadget)) return "";
  // The text comes from the stored source as Shown renders it, not from the widget. An
  // out-of-range index gives an empty text.
  return Shown(gadget->items[index].source, gadget->items[index].bound);
}

Text GadgetItemExtra(const Gadget& gadget, int index) {
  if (!gadget || index < 0 || index >= CountGadgetItems(gadget)) return "";
  return gadget->items[index].extra;
}

bool ItemFitsListBox(const Gadget& gadget, const Text& text) {
  auto* list = gadget ? qobject_cast<QListWidget*>(gadget->widget.data()) : nullptr;
  // Gadgets that are not list boxes always report that the text fits.
  if (!list) return true;
  // The item as the list's delegate sizes it: the text in the list's font
  // with the style's margins around it.
  QStyleOptionViewItem item;
  item.initFrom(list);
  item.font = list->font();
  item.fontMetrics = QFontMetrics(list->font());
  item.text = ToQ(text);
  item.features = QStyleOptionViewItem::HasDisplay;
  item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  // With an empty content size, the style computes the item's width from the option's text, font
  // and margins.
  const int needed = list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), list).width();
  // The room is the list's width minus both frame sides and a vertical scroll bar, which is
  // reserved whether or not it shows. For example, width 200, frame 1 and a 16-pixel bar leave
  // 182.
  const int room = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
  return needed <= room;
}
