// Sliders (track bar, scroll bar, stepper) and progress bars.
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/gui/GadgetData.h"

namespace {

// Up and down arrows stepping a value within its range; no track.
class Stepper : public QWidget {
 public:
  // Each click on an arrow steps the gadget's value by one through Step: up adds one, down
  // subtracts one.
  Stepper(QWidget* parent, bool horizontal) : QWidget(parent) {
    QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // Side by side: down first; one above the other: up on top.
    if (horizontal) {
      down_ = Arrow(Qt::DownArrow, box);
      up_ = Arrow(Qt::UpArrow, box);
    } else {
      up_ = Arrow(Qt::UpArrow, box);
      down_ = Arrow(Qt::DownArrow, box);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  }

 private:
  QToolButton* Arrow(Qt::ArrowType type, QBoxLayout* box) {
    auto* b = new QToolButton(this);
    b->setArrowType(type);
    // While held down, a button repeats its click, so the value keeps stepping.
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box->addWidget(b);
    return b;
  }

  // Clamps the stepped value into the gadget's range and queues an action only on a real change.
  // At value 100 with maximum 100, +1 clamps back to 100, so nothing is queued.
  void Step(int delta) {
    Gadget g = GadgetOf(this);
    if (!g) return;
    int v = std::clamp(g->value + delta, g->minValue, g->maxValue);
    if (v == g->value) return;
    g->value = v;
    QueueEvent(MakeEvent(EVENT_GADGETACTION, g.get(), v));
  }

  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace

Gadget CreateSlider(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  QWidget* parent = ClientOf(group);
  Qt::Orientation orientation = style & SLIDER_VERTICAL ? Qt::Vertical : Qt::Horizontal;
  QWidget* widget;
  // A stepper wins over a track bar when both flags are set, and no flag gives a scroll bar.
  if (style & SLIDER_STEPPER) {
    widget = new Stepper(parent, orientation == Qt::Horizontal);
  } else if (style & SLIDER_TRACKBAR) {
    widget = new QSlider(orientation, parent);
  } else {
    widget = new QScrollBar(orientation, parent);
  }
  Gadget g = NewChild(GADGET_SLIDER, style, group, widget, x, y, w, h);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // The stepper is not a QAbstractSlider and queues its own actions in Step, so only track bars
  // and scroll bars report through this connection.
  if (auto* range = qobject_cast<QAbstractSlider*>(widget)) {
    QObject::connect(range, &QAbstractSlider::valueChanged, [weak](int v) {
      Gadget held = weak.lock();
      if (!held) return;
      GadgetData* raw = held.get();
      raw->value = v;
      // The value is stored either way, but the action is queued only while g_codeChange is zero.
      if (g_codeChange == 0) QueueEvent(MakeEvent(EVENT_GADGETACTION, raw, v));
    });
  }
  // Every slider starts with a range of 0 to 100, and this also pushes the range and the clamped
  // value to the widget.
  SetSliderRange(g, 0, 100);
  return g;
}

void SetSliderRange(const Gadget& gadget, int min, int max) {
  if (!gadget || gadget->cls != GADGET_SLIDER) return;
  // Reversed bounds are swapped, so (10, 0) gives 0 to 10. Setting the value again then clamps it,
  // so 50 becomes 10.
  gadget->minValue = std::min(min, max);
  gadget->maxValue = std::max(min, max);
  SetSliderValue(gadget, gadget->value);
}

void SetSliderValue(const Gadget& gadget, int value) {
  if (!gadget || gadget->cls != GADGET_SLIDER) return;
  CodeChange quiet;
  gadget->value = std::clamp(value, gadget->minValue, gadget->maxValue);
  if (auto* range = qobject_cast<QAbstractSlider*>(gadget->widget.data())) {
    // The range is set first so the new value is not clamped to the old range.
    range->setRange(gadget->minValue, gadget->maxValue);
    range->setValue(gadget->value);
  }
}

// A null or non-slider gadget also reads 0.
int SliderValue(const Gadget& gadget) { return gadget && gadget->cls == GADGET_SLIDER ? gadget->value : 0; }

Gadget CreateProgBar(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* bar = new QProgressBar(ClientOf(group));
  // A fraction is shown in thousandths.
  bar->setRange(0, 1000);
  bar->setValue(0);
  bar->setTextVisible(false);
  return NewChild(GADGET_PROGBAR, style, group, bar, x, y, w, h);
}

void UpdateProgBar(const Gadget& gadget, double value) {
  auto* bar = gadget ? qobject_cast<QProgressBar*>(gadget->widget.data()) : nullptr;
  // The fraction is clamped to 0..1 and rounded: 0.4567 gives 456.7 + 0.5 = 457.2, which truncates
  // to 457.
  if (bar) bar->setValue(static_cast<int>(std::clamp(value, 0.0, 1.0) * 1000 + 0.5));
}
