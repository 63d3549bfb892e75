// Inside the GUI layer: what a gadget handle holds and the helpers the
// layer's files share. Platform code only (includes Qt).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/Gui.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

struct GuiFontData {
  QFont font;
};

struct PixmapData {
  QPixmap pixmap;
};

struct GadgetItem {
  Text source;  // as given (may hold tokens)
  bool bound = false;
  Text extra;
};

struct GadgetData : std::enable_shared_from_this<GadgetData> {
  int cls = -1;
  int style = 0;
  QPointer<QWidget> widget;  // the gadget's own widget
  QPointer<QWidget> client;  // where child gadgets go (windows, panels, canvases)
  std::weak_ptr<GadgetData> group;
  std::vector<Gadget> kids;  // a group keeps its gadgets alive

  // Text as given and whether it follows the language.
  Text source;
  bool bound = false;

  // Layout: the edges and the reference rectangle in the group at the
  // time the shape was set, with the group's client size then.
  int edges[4] = {0, 0, 0, 0};
  bool hasLayout = false;
  QRect refRect;
  QSize refGroupSize;

  // Windows.
  bool enabled = true;       // our own flag: X11 knows no modality
  QPointer<QMenuBar> menuBar;
  QPointer<QWidget> statusBar;
  QPointer<QToolBar> toolBar;
  Gadget menuRoot;           // WindowMenu
  QPointer<QWidget> defaultButton;
  QRect lastReported;        // geometry last reported or set by code
  long long shownOrder = 0;  // when the window was last shown
  // The window this one was shown over, while it is shown: the window
  // manager keeps this one above it (transient for it), and it takes no
  // input until this one is hidden.
  std::weak_ptr<GadgetData> owner;

  // Menus.
  QPointer<QAction> action;
  QPointer<QMenu> menu;
  int tag = 0;
  bool checked = false;

  // Items.
  std::vector<GadgetItem> items;

  // Sliders.
  int minValue = 0;
  int maxValue = 100;
  int value = 0;

  // Canvases and mouse-sensitive panels.
  QImage back;  // the frame drawn last, which the canvas shows
  bool presentPending = false;
  std::shared_ptr<void> drawState;
  int heldButtons = 0;       // bit (1 << button)
  int sensitivity = 0;
  Pixmap pixmap;
  int pixmapFlags = PANELPIXMAP_CENTER;

  // Filters.
  GadgetFilter filter;
  void* filterContext = nullptr;

  // Timers.
  QPointer<QTimer> timer;
  int ticks = 0;

  Gadget Self() { return weak_from_this().lock(); }
  ~GadgetData();  // its widgets no longer lead to it
};

// ---- Shared helpers ----------------------------------------------------
QString ToQ(const Text& text);
Text FromQ(const QString& text);

// Creates the QApplication when none exists yet.
void EnsureGuiApplication();

// The gadget a widget belongs to (walking up to the nearest one); null for
// none. Widgets hold their gadget weakly: Qt may still deliver events to a
// widget whose gadget was freed and released, and those lead to no gadget.
Gadget GadgetOf(const QObject* object);
// The window gadget holding the widget.
Gadget WindowOf(const QWidget* widget);
Gadget WindowOf(GadgetData* gadget);
// Marks the widget as the gadget's, or as nobody's.
void Attach(GadgetData* gadget, QWidget* widget);
void Detach(QWidget* widget);

// Makes a gadget of the class inside the group, places it and keeps it;
// without a group the widget is deleted and none is made.
Gadget NewChild(int cls, int style, const Gadget& group, QWidget* widget, int x, int y, int w, int h);
QWidget* ClientOf(const Gadget& group);

// Queues an event for the program (merging equal consecutive ticks,
// moves and sizes).
void QueueEvent(const Event& event);
Event MakeEvent(int id, GadgetData* source, int data = 0, int mods = 0, int x = 0, int y = 0);

// Text shown for a gadget's or item's source text.
Text Shown(const Text& source, bool bound);
// Whether texts given at creation are bound now.
bool BindAtCreation();
// Applies a gadget's current text to its widget.
void ApplyText(GadgetData* gadget);
// Applies an item's current text to its widget.
void ApplyItemText(GadgetData* gadget, int index);
// Relabels every bound gadget, menu and item after a language switch.
void RelabelAll();

// Windows live until freed: the registry of top-level gadgets.
std::vector<Gadget>& TopGadgets();

// Windows shown over one another. A window shown while others of its
// family are on the screen belongs to the top one of them (see Owned):
// that one takes no input until it is hidden again, and the focus then
// goes back to it.
// The window shown over `window` last among those still shown; none.
Gadget Owned(GadgetData* window);
// The window at the top of the chain shown over `window` (itself when
// nothing is shown over it).
Gadget TopOfChain(GadgetData* window);
// Whether a window takes input: enabled and with nothing shown over it.
bool TakesInput(GadgetData* window);
// Called for a window about to be shown and for one just hidden.
void Showing(GadgetData* window);
void Hidden(GadgetData* window, bool hadFocus);
// Whether Escape closes the window as its close box does: a dialog (a
// window made in another) with a close box.
bool EscapeCloses(GadgetData* window);

// Focus bookkeeping.
void NoteFocus(GadgetData* gadget);
// Whether the focus lies in the window.
bool FocusIn(GadgetData* window);
void NoteWindowActivated(GadgetData* window);
// Drops the focus when it lies in the window (the window was hidden).
void ForgetFocusIn(GadgetData* window);

// Mouse reporting of canvases and sensitive panels.
void InstallMouseReporter(QWidget* widget);
void ReleaseHeldButtons(GadgetData* gadget);
void ReleaseAllHeldButtons();

// Keys.
int VirtualKey(int qtKey);
int Modifiers(Qt::KeyboardModifiers modifiers);
// Runs the gadget's filter on a key press; false when it swallowed it.
bool FilterKeyPress(GadgetData* gadget, int vk, const QString& text, int mods);
// A key press of the canvas sorted into a first press (EVENT_KEYDOWN) or a
// repeat of a held key (EVENT_KEYREPEAT), however the window system sends
// repeats.
int SortKeyPress(const QKeyEvent* event);
// A key release of the canvas: its key-up event is held back until no
// press of the same key with the same time stamp can follow (that press
// would make both a repeat), then queued; other input lets it go at once.
void HoldKeyRelease(const Event& keyUp, const QKeyEvent* event);
// Whether a key press is the first of a key going down, not a repeat of a
// key held (for keys the layer handles itself).
bool FirstPress(const QKeyEvent* event);
// Queues a held-back key-up: at once (now) when other input comes, else
// once its partner can no longer come.
void FlushHeldKeyRelease(bool now = false);
// Milliseconds until a held-back key-up is let go; -1 when none is held.
int HeldKeyReleaseWait();
// The clock of that wait (the steady clock); a test may drive it by hand.
extern std::function<std::chrono::steady_clock::time_point()> KeyPartnerClock;

// Layout of a group's children after its client area changed size.
void ApplyLayouts(GadgetData* group);
// Child geometry helpers that know about window frames.
void PlaceChild(GadgetData* gadget, int x, int y, int w, int h);

// Windows: shape as GadgetX/Y/Width/Height read it and as set by code.
QRect WindowShape(GadgetData* window);
void SetWindowShape(GadgetData* window, int x, int y, int w, int h);

// Puts a tool bar into the window above the client area.
void AddWindowToolBar(GadgetData* window, QToolBar* bar);

// A plain widget whose children follow their layouts when it changes size.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(QWidget* parent) : QWidget(parent) {}

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// Gadget texts with "&" shown as they are in buttons and menus.
QString Unmnemonic(const QString& text);
// Label texts: CR, LF and CR LF become one new line.
QString LabelText(const QString& text);

// True while the layer itself changes a value, so no event is raised.
extern int g_codeChange;
struct CodeChange {
  CodeChange() { ++g_codeChange; }
  ~CodeChange() { --g_codeChange; }
};

// True while a gadget is rendered for a picture.
extern bool g_grabbing;
