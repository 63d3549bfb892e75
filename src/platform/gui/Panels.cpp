// Panels (plain, sunken, titled group; a pixmap; mouse sensitivity), tool
// bars from an icon strip, and pixmaps.
#include <QAction>
#include <QIcon>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QToolBar>
#include <map>
#include <vector>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
#include "platform/stream/Stream.h"

namespace {

// Draws a plain, sunken or raised panel, and over its frame the pixmap that SetGadgetPixmap gave
// the gadget.
class PanelWidget : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void resizeEvent(QResizeEvent*) override { ApplyLayouts(GadgetOf(this).get()); }

  // The frame is painted first, then the pixmap inside the contents rect. Nothing more is drawn
  // when the widget has no gadget, no pixmap, or a null pixmap.
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    Gadget g = GadgetOf(this);
    if (!g || !g->pixmap || g->pixmap->pixmap.isNull()) return;
    const QPixmap& pm = g->pixmap->pixmap;
    QPainter painter(this);
    QRect area = contentsRect();
    switch (g->pixmapFlags) {
      case PANELPIXMAP_TILE:
        painter.drawTiledPixmap(area, pm);
        break;
      case PANELPIXMAP_STRETCH:
        painter.drawPixmap(area, pm);
        break;
      // Scaled to fit and kept in proportion, then centred. For example, a 100x50 pixmap in a
      // 40x40 area is drawn 40x20 across the middle.
      case PANELPIXMAP_FIT: {
        QSize s = pm.size().scaled(area.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(area.center() - QPoint(s.width() / 2, s.height() / 2), s), pm);
        break;
      }
      // Drawn at its own size and centred. A pixmap 60 wide in an area 40 wide starts 10 to the
      // left, so both sides are cut off.
      default:
        painter.drawPixmap(area.x() + (area.width() - pm.width()) / 2, area.y() + (area.height() - pm.height()) / 2,
                           pm);
    }
  }
};

// A titled group whose children sit inside the frame, below the title.
class GroupWidget : public QGroupBox {
 public:
  // Children are placed in the inner client widget, not in the box, so the frame and title stay
  // clear of them.
  explicit GroupWidget(QWidget* parent) : QGroupBox(parent), inner_(new ClientWidget(this)) {}
  QWidget* Inner() const { return inner_; }

 protected:
  // The inner widget follows the style's contents rect after every resize, so a change of title
  // font or size moves the children too.
  void resizeEvent(QResizeEvent* event) override {
    QGroupBox::resizeEvent(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    inner_->setGeometry(style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this));
  }

 private:
  ClientWidget* inner_;
};

// A cell counts as empty only when every pixel's alpha is 0. One visible pixel makes it an icon.
bool FullyTransparent(const QImage& cell) {
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      if (qAlpha(cell.pixel(x, y)) != 0) return false;
  return true;
}

// Gives a null image when the bytes cannot be loaded or their format is not recognised.
QImage LoadImageFromUrl(const Text& url) {
  auto bytes = LoadBytes(url);
  QImage image;
  if (bytes) image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
  return image;
}

// The square cells of an icon strip as icons (a null icon for an empty
// cell), made once per strip. The style keeps what it draws of an icon in
// Qt's pixmap cache under the icon's own key: icons made anew for every
// tool bar (the settings window's, at every opening) would each add theirs.
struct IconStrip {
  int cell = 0;  // the strip's height, the side of every cell
  std::vector<QIcon> icons;
};

// Each strip is loaded once per URL and cached for the whole run. A strip that fails to load is
// cached with a cell of 0 and no icons, and it is never tried again. The cells are height-sized
// squares from the left: a 100x32 strip gives 3 cells, and the last 4 columns are ignored.
const IconStrip& StripIcons(const Text& url) {
  static std::map<Text, IconStrip> strips;
  auto [found, fresh] = strips.try_emplace(url);
  IconStrip& strip = found->second;
  if (!fresh) return strip;
  // ARGB32 makes qAlpha read real transparency in FullyTransparent.
  QImage image = LoadImageFromUrl(url).convertToFormat(QImage::Format_ARGB32);
  strip.cell = image.height();
  for (int i = 0; strip.cell > 0 && (i + 1) * strip.cell <= image.width(); ++i) {
    QImage icon = image.copy(i * strip.cell, 0, strip.cell, strip.cell);
    strip.icons.push_back(FullyTransparent(icon) ? QIcon() : QIcon(QPixmap::fromImage(icon)));
  }
  return strip;
}

}  // namespace

Gadget CreatePanel(int x, int y, int w, int h, const Gadget& group, int style, const Text& title) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  QWidget* parent = ClientOf(group);
  // The low two bits of the style choose the kind of panel.
  if ((style & 3) == PANEL_GROUP) {
    auto* box = new GroupWidget(parent);
    Gadget g = NewChild(GADGET_PANEL, style, group, box, x, y, w, h);
    // Children made in this group go into the inner widget, below the title.
    g->client = box->Inner();
    Attach(g.get(), box->Inner());
    g->source = title;
    g->bound = BindAtCreation();
    ApplyText(g.get());
    return g;
  }
  auto* panel = new PanelWidget(parent);
  if ((style & 3) == PANEL_SUNKEN) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if ((style & 3) == PANEL_RAISED) panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return NewChild(GADGET_PANEL, style, group, panel, x, y, w, h);
}

void SetGadgetSensitivity(const Gadget& gadget, int flags) {
  if (!gadget || !gadget->widget) return;
  gadget->sensitivity = flags;
  if (gadget->cls == GADGET_PANEL && (flags & SENSITIZE_MOUSE)) InstallMouseReporter(gadget->widget);
}

// The gadget keeps the shared pixmap handle, and update() repaints the panel with it.
void SetGadgetPixmap(const Gadget& gadget, const Pixmap& pixmap, int flags) {
  if (!gadget || !gadget->widget) return;
  gadget->pixmap = pixmap;
  gadget->pixmapFlags = flags;
  gadget->widget->update();
}

Pixmap LoadPixmap(const Text& url) {
  EnsureGuiApplication();
  QImage image = LoadImageFromUrl(url);
  return image.isNull() ? nullptr : PixmapFromImage(image);
}

Pixmap PixmapFromImage(const QImage& image) {
  EnsureGuiApplication();
  auto p = std::make_shared<PixmapData>();
  p->pixmap = QPixmap::fromImage(image);
  return p;
}

// The position and size arguments are ignored. The bar is handed to the window with
// AddWindowToolBar.
Gadget CreateToolBar(const Text& iconStripUrl, int, int, int, int, const Gadget& window, int style) {
  EnsureGuiApplication();
  if (!window || window->cls != GADGET_WINDOW || !window->widget) return nullptr;
  auto* bar = new QToolBar(window->widget);
  bar->setMovable(false);
  bar->setFloatable(false);
  auto g = std::make_shared<GadgetData>();
  g->cls = GADGET_TOOLBAR;
  g->style = style;
  g->widget = bar;
  g->group = window;
  Attach(g.get(), bar);
  window->kids.push_back(g);

  const IconStrip& strip = StripIcons(iconStripUrl);
  if (strip.cell > 0) bar->setIconSize(QSize(strip.cell, strip.cell));
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  // An empty cell becomes a separator but still takes up an index. With cells [a, empty, b],
  // pressing b queues EVENT_GADGETACTION with data 2.
  for (int i = 0; i < static_cast<int>(strip.icons.size()); ++i) {
    if (strip.icons[i].isNull()) {
      bar->addSeparator();
      continue;
    }
    QAction* action = bar->addAction(strip.icons[i], QString());
    QObject::connect(action, &QAction::triggered, [weak, i] {
      Gadget held = weak.lock();
      if (!held) return;
      GadgetData* raw = held.get();
      QueueEvent(MakeEvent(EVENT_GADGETACTION, raw, i));
    });
  }
  AddWindowToolBar(window.get(), bar);
  return g;
}
