// The GUI layer the program is written against: windows, menus, gadgets,
// one event queue with a blocking wait, timers and gadget filters, all on
// the one GUI thread. Handles are opaque (Gadget, GuiFont, Pixmap); a null
// handle means "none". This header includes no Qt.
#pragma once

#include <functional>
#include <memory>

#include "platform/gui/GadgetHandle.h"
#include "platform/text/Text.h"

struct GuiFontData;
struct PixmapData;
using GuiFont = std::shared_ptr<GuiFontData>;
using Pixmap = std::shared_ptr<PixmapData>;

// ---- Event ids ----------------------------------------------------------
inline constexpr int EVENT_APPTERMINATE = 0x103;
inline constexpr int EVENT_KEYDOWN = 0x201;
inline constexpr int EVENT_KEYUP = 0x202;
inline constexpr int EVENT_KEYCHAR = 0x203;
inline constexpr int EVENT_KEYREPEAT = 0x204;
inline constexpr int EVENT_MOUSEDOWN = 0x401;
inline constexpr int EVENT_MOUSEUP = 0x402;
inline constexpr int EVENT_MOUSEMOVE = 0x403;
inline constexpr int EVENT_MOUSEWHEEL = 0x404;
inline constexpr int EVENT_MOUSEENTER = 0x405;
inline constexpr int EVENT_MOUSELEAVE = 0x406;
inline constexpr int EVENT_TIMERTICK = 0x801;
inline constexpr int EVENT_GADGETACTION = 0x2001;
inline constexpr int EVENT_GADGETPAINT = 0x2002;
inline constexpr int EVENT_GADGETSELECT = 0x2003;
inline constexpr int EVENT_WINDOWMOVE = 0x4001;
inline constexpr int EVENT_WINDOWSIZE = 0x4002;
inline constexpr int EVENT_WINDOWCLOSE = 0x4003;
inline constexpr int EVENT_WINDOWACTIVATE = 0x4004;
inline constexpr int EVENT_MENUACTION = 0x8001;
// An HTTP request started with StartHttpGet has ended (data: its number).
inline constexpr int EVENT_HTTPANSWER = 0x9001;

// Modifier bits of EventMods.
inline constexpr int MODIFIER_SHIFT = 1;
inline constexpr int MODIFIER_CONTROL = 2;
inline constexpr int MODIFIER_ALT = 4;
inline constexpr int MODIFIER_SYSTEM = 8;

// Mouse buttons (the data of mouse-down and mouse-up).
inline constexpr int MOUSE_LEFT = 1;
inline constexpr int MOUSE_RIGHT = 2;
inline constexpr int MOUSE_MIDDLE = 3;

// Virtual-key codes (the data of key-down, key-up and key-repeat):
// letters are 65-90 and digits 48-57 whatever the shift state.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_SHIFT = 16;
inline constexpr int KEY_CONTROL = 17;
inline constexpr int KEY_ALT = 18;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_PAGEUP = 33;
inline constexpr int KEY_PAGEDOWN = 34;
inline constexpr int KEY_END = 35;
inline constexpr int KEY_HOME = 36;
inline constexpr int KEY_LEFT = 0x25;
inline constexpr int KEY_UP = 0x26;
inline constexpr int KEY_RIGHT = 0x27;
inline constexpr int KEY_DOWN = 0x28;
inline constexpr int KEY_INSERT = 45;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_F1 = 112;  // F1..F12 are 112..123

// ---- Gadget classes (GadgetClass) ----------------------------------------
inline constexpr int GADGET_DESKTOP = 0;
inline constexpr int GADGET_WINDOW = 1;
inline constexpr int GADGET_BUTTON = 2;
inline constexpr int GADGET_PANEL = 3;
inline constexpr int GADGET_TEXTFIELD = 4;
inline constexpr int GADGET_TEXTAREA = 5;
inline constexpr int GADGET_COMBOBOX = 6;
inline constexpr int GADGET_LISTBOX = 7;
inline constexpr int GADGET_TOOLBAR = 8;
inline constexpr int GADGET_HTMLVIEW = 11;
inline constexpr int GADGET_LABEL = 12;
inline constexpr int GADGET_SLIDER = 13;
inline constexpr int GADGET_PROGBAR = 14;
inline constexpr int GADGET_MENUITEM = 15;
inline constexpr int GADGET_CANVAS = 17;
inline constexpr int GADGET_TIMER = 18;

// ---- Styles ---------------------------------------------------------------
// Windows. A window with none of title bar, resizable, menu, status bar or
// tool window is a borderless dialog without a close box.
inline constexpr int WINDOW_TITLEBAR = 1;
inline constexpr int WINDOW_RESIZABLE = 2;
inline constexpr int WINDOW_MENU = 4;
inline constexpr int WINDOW_STATUS = 8;
inline constexpr int WINDOW_TOOL = 16;
inline constexpr int WINDOW_CLIENTCOORDS = 32;  // x, y, w, h give the client area
inline constexpr int WINDOW_HIDDEN = 64;
inline constexpr int WINDOW_CENTER = 512;       // centred on the parent (or desktop)
inline constexpr int WINDOW_DEFAULT = WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_STATUS;

// Buttons: the kind is style & 7; BUTTON_PUSH_FLAG may be added to a push.
inline constexpr int BUTTON_PUSH = 0;
inline constexpr int BUTTON_CHECKBOX = 2;
inline constexpr int BUTTON_RADIO = 3;   // radios with one parent form one choice
inline constexpr int BUTTON_OK = 4;      // push button that Enter presses
inline constexpr int BUTTON_CANCEL = 5;
inline constexpr int BUTTON_PUSH_FLAG = 8;

// Labels.
inline constexpr int LABEL_LEFT = 0;
inline constexpr int LABEL_FRAME = 1;
inline constexpr int LABEL_SUNKENFRAME = 2;
inline constexpr int LABEL_RIGHT = 8;
inline constexpr int LABEL_CENTER = 16;

// Panels: plain, sunken border, titled group.
inline constexpr int PANEL_PLAIN = 0;
inline constexpr int PANEL_SUNKEN = 1;
inline constexpr int PANEL_RAISED = 2;
inline constexpr int PANEL_GROUP = 3;

// Pixmap placement in a panel.
inline constexpr int PANELPIXMAP_TILE = 0;
inline constexpr int PANELPIXMAP_CENTER = 1;
inline constexpr int PANELPIXMAP_FIT = 2;
inline constexpr int PANELPIXMAP_STRETCH = 3;

// Sensitivity bits (SetGadgetSensitivity): a sensitive panel reports mouse
// down, up and move with panel-relative x and y.
inline constexpr int SENSITIZE_MOUSE = 1;

// Text areas.
inline constexpr int TEXTAREA_WORDWRAP = 1;

// Sliders: orientation plus form.
inline constexpr int SLIDER_HORIZONTAL = 1;
inline constexpr int SLIDER_VERTICAL = 2;
inline constexpr int SLIDER_SCROLLBAR = 0;
inline constexpr int SLIDER_TRACKBAR = 4;
inline constexpr int SLIDER_STEPPER = 8;

// Layout edges (SetGadgetLayout).
inline constexpr int EDGE_CENTERED = 0;
inline constexpr int EDGE_ALIGNED = 1;
inline constexpr int EDGE_RELATIVE = 2;

// GUI fonts.
inline constexpr int GUIFONT_SYSTEM = 1;
inline constexpr int GUIFONT_MONOSPACED = 2;
inline constexpr int GUIFONT_SANSSERIF = 3;
inline constexpr int GUIFONT_SERIF = 4;
inline constexpr int FONT_BOLD = 1;
inline constexpr int FONT_ITALIC = 2;
inline constexpr int FONT_UNDERLINE = 4;

// ---- Windows --------------------------------------------------------------
Gadget CreateWindow(const Text& text, int x, int y, int w, int h, const Gadget& parent = nullptr,
                    int style = WINDOW_DEFAULT);
Gadget Desktop();                                // the primary screen, as a gadget
Gadget WindowMenu(const Gadget& window);         // the root of the window's menu bar
// The child window of `window` shown last (by ShowGadget) that is still
// shown; none when no child window of it is shown.
Gadget LastShownDialog(const Gadget& window);
void UpdateWindowMenu(const Gadget& window);     // shows menu changes
int ClientWidth(const Gadget& gadget);           // inner size: where children go
int ClientHeight(const Gadget& gadget);
// Whether the window manager shows the window maximised or full screen:
// it then sets the window's size and place, and gives back the ones
// before when the user restores it.
bool WindowMaximized(const Gadget& window);

// ---- Every gadget ---------------------------------------------------------
// A dialog shown while other windows of its program are on the screen
// belongs to the one on top of them (the window shown last over its own
// parent, or that parent): the window manager keeps it above that one
// (transient for it), that one takes no input (no clicks, keys, menu
// commands or close box) until it is hidden again, and hiding it hands
// the focus back to that one. Escape in a dialog with a close box does
// what the close box does.
void ShowGadget(const Gadget& gadget);           // a window shown gets the focus
void HideGadget(const Gadget& gadget);
void EnableGadget(const Gadget& gadget);         // menu items too
void DisableGadget(const Gadget& gadget);        // a disabled window takes no input
void ActivateGadget(const Gadget& gadget);       // focus to the gadget and its window
void RedrawGadget(const Gadget& gadget);         // a canvas gets a paint event
void FreeGadget(const Gadget& gadget);           // removes it and its children

// Position and size relative to the group's client area (windows: on the
// desktop; with WINDOW_CLIENTCOORDS the size is the client size). The
// values read back are the values SetGadgetShape takes, but for the
// height of a text field, which is never lower than its font needs.
void SetGadgetShape(const Gadget& gadget, int x, int y, int w, int h);
int GadgetX(const Gadget& gadget);
int GadgetY(const Gadget& gadget);
int GadgetWidth(const Gadget& gadget);
int GadgetHeight(const Gadget& gadget);
// How each edge follows the group when the group's client area changes
// size: EDGE_ALIGNED keeps the distance to the same edge of the group,
// EDGE_RELATIVE keeps the proportion, EDGE_CENTERED keeps the gadget
// centred. Ignored for windows.
void SetGadgetLayout(const Gadget& gadget, int left, int right, int top, int bottom);

void SetGadgetColor(const Gadget& gadget, int r, int g, int b);      // background (bar of a progress bar)
void SetGadgetTextColor(const Gadget& gadget, int r, int g, int b);
GuiFont LookupGuiFont(int type = GUIFONT_SYSTEM, double size = 0, int style = 0);
void SetGadgetFont(const Gadget& gadget, const GuiFont& font);
// Sets the text and ends its binding to the language.
void SetGadgetText(const Gadget& gadget, const Text& text);
Text GadgetText(const Gadget& gadget);           // as shown (or as typed)
int GadgetClass(const Gadget& gadget);           // -1 for none
Gadget GadgetGroup(const Gadget& gadget);
// The gadget holding the keyboard focus (a window when no gadget of it
// has it); none while no window of the program has the focus.
Gadget ActiveGadget();
void SetGadgetSensitivity(const Gadget& gadget, int flags);
void SetGadgetPixmap(const Gadget& gadget, const Pixmap& pixmap, int flags = PANELPIXMAP_CENTER);
Pixmap LoadPixmap(const Text& url);              // any stream URL; null on failure

// A filter sees the gadget's key-down (data: key code) and key-char
// (data: character) events before the gadget does; returning 0 swallows
// the key. Called synchronously, inside the toolkit's own handling.
struct Event;
using GadgetFilter = std::function<int(const Event& event, void* context)>;
void SetGadgetFilter(const Gadget& gadget, GadgetFilter filter, void* context = nullptr);

// ---- Gadget kinds ---------------------------------------------------------
// Texts given at creation are bound to their {{tokens}} while the
// localisation mode has LOCALIZATION_OVERRIDE.
Gadget CreateCanvas(int x, int y, int w, int h, const Gadget& group, int style = 0);
Gadget CreateButton(const Text& text, int x, int y, int w, int h, const Gadget& group,
                    int style = BUTTON_PUSH);
Gadget CreateLabel(const Text& text, int x, int y, int w, int h, const Gadget& group,
                   int style = LABEL_LEFT);
Gadget CreateTextField(int x, int y, int w, int h, const Gadget& group, int style = 0);
// The most characters a text field takes, typed or pasted.
void SetTextFieldMaxLength(const Gadget& gadget, int length);
// A text field takes a change, typed or pasted, only when `takes` accepts
// the text the field would then hold.
void SetTextFieldCheck(const Gadget& gadget, std::function<bool(const Text&)> takes);
Gadget CreateTextArea(int x, int y, int w, int h, const Gadget& group, int style = 0);
Gadget CreateComboBox(int x, int y, int w, int h, const Gadget& group, int style = 0);
Gadget CreateListBox(int x, int y, int w, int h, const Gadget& group, int style = 0);
Gadget CreateSlider(int x, int y, int w, int h, const Gadget& group,
                    int style = SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
Gadget CreateProgBar(int x, int y, int w, int h, const Gadget& group, int style = 0);
Gadget CreatePanel(int x, int y, int w, int h, const Gadget& group, int style = PANEL_PLAIN,
                   const Text& title = "");
// A tool bar along the top of the window, one button per square cell of
// the icon strip (cells as tall as the strip); a fully transparent cell
// is a separator. Actions carry the cell index. The window's client size
// stays as it was: the window grows by the bar's height.
Gadget CreateToolBar(const Text& iconStripUrl, int x, int y, int w, int h, const Gadget& window,
                     int style = 0);

// ---- Items (combo box, list box) -------------------------------------------
void AddGadgetItem(const Gadget& gadget, const Text& text, const Text& extra = "");
void DisableGadgetItem(const Gadget& gadget, int index);
void ClearGadgetItems(const Gadget& gadget);
int CountGadgetItems(const Gadget& gadget);
void SelectGadgetItem(const Gadget& gadget, int index);  // -1: no selection
int SelectedGadgetItem(const Gadget& gadget);            // -1: none
Text GadgetItemText(const Gadget& gadget, int index);    // "" when there is no such item
Text GadgetItemExtra(const Gadget& gadget, int index);   // "" when there is no such item
// Whether an item of that text shows whole in the list box, beside its
// vertical scroll bar whether or not the list shows one now: no sideways
// scrolling needed to read it.
bool ItemFitsListBox(const Gadget& gadget, const Text& text);

// ---- Values ------------------------------------------------------------------
// Set from code, none of these raises an event.
void SetButtonState(const Gadget& gadget, int state);
int ButtonState(const Gadget& gadget);
void SetSliderRange(const Gadget& gadget, int min, int max);
void SetSliderValue(const Gadget& gadget, int value);
int SliderValue(const Gadget& gadget);
void UpdateProgBar(const Gadget& gadget, double value);   // 0..1

// ---- Menus ---------------------------------------------------------------------
// An empty text with tag 0 makes a separator. Texts keep trailing blanks.
// Choosing an item queues a menu action whose data is the tag.
Gadget CreateMenu(const Text& text, int tag, const Gadget& parent, int hotKey = 0, int modifiers = 0);
void CheckMenu(const Gadget& menu);
void UncheckMenu(const Gadget& menu);
int MenuChecked(const Gadget& menu);
void EnableMenu(const Gadget& menu);
void DisableMenu(const Gadget& menu);

// ---- Localisation of gadgets ---------------------------------------------------
// Binds the gadget's text to text (with {{tokens}}) and shows it resolved;
// a language switch relabels it.
void LocalizeGadget(const Gadget& gadget, const Text& text);

// ---- Events ------------------------------------------------------------------------
struct Event {
  int id = 0;
  Gadget source;
  int data = 0;
  int mods = 0;
  int x = 0;
  int y = 0;
  Text extra;  // a text some events carry (an HTML view's link address)
};

// Takes the next event off the queue, processing Qt's own events (and so
// blocking) while the queue is empty. Returns its id.
int WaitEvent();
// The same without blocking: Qt's pending events are processed once; 0
// when the queue is still empty.
int PollEvent();
int EventID();
Gadget EventSource();
int EventData();
int EventX();
int EventY();
int EventMods();
Text EventText();
const Event& CurrentEvent();

Event CreateEvent(int id, const Gadget& source, int data = 0, int mods = 0, int x = 0, int y = 0,
                  const Text& extra = "");
// Queues the event; it is handled when the caller's handler has returned
// and the loop takes it, never inside this call.
void EmitEvent(const Event& event);
// Processes Qt's pending events (waiting briefly for one) without taking
// any event off the queue: for nested waits such as a page load.
void WaitSystem();

// A timer whose ticks arrive as timer-tick events (source: the timer,
// data: the tick count). FreeGadget stops it.
Gadget CreateTimer(double hz);

// ---- Pictures of windows (for tests and scenario checks) --------------------------
// Renders the gadget (a window: its client area with its bars) as it
// would be shown and saves it as PNG; false on failure.
bool SaveGadgetImage(const Gadget& gadget, const Text& pngPath);
