/*
 * Helpers for the lesson browser tests: they read data files, write the own lesson file, pick list
 * entries by their number, press buttons, and choose a book through the menu. Between steps the
 * tests pump the event queue or wait for the preview, and TearDown closes the windows and puts the
 * browser's shared state back.
 */
#include "BrowserFixture.h"

#include <fstream>

#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "platform/gui/GadgetData.h"
#include "platform/html/Html.h"
#include "platform/stream/Stream.h"

using namespace harness;

namespace browser {

std::string SourceData(const std::string& name) { return Slurp(std::string(TV_SOURCE_ROOT) + "/data/" + name); }

std::string ArchiveBytes(const char* name) { return LoadBytes(DatenPfad + name).value_or("(missing)"); }

std::string LessonsOnDisk() { return Slurp(ResolvePath(BenutzerPfad + "Lektionen.ini").Utf8()); }

bool WaehleEintrag(int nr) {
  for (int i = 0; i < CountGadgetItems(LektionenBrowser::ListBox); ++i) {
    // Entries are matched by the number stored as their extra data, not by their position in the
    // list.
    if (GadgetItemExtra(LektionenBrowser::ListBox, i) == Text::FromInt(nr)) {
      SelectGadgetItem(LektionenBrowser::ListBox, i);  // as the click shows it
      EmitEvent(CreateEvent(EVENT_GADGETSELECT, LektionenBrowser::ListBox, i));
      Pump();
      return true;
    }
  }
  return false;
}

void Klicke(const Gadget& button) {
  // Push buttons get state 1 first, as a real click would leave them.
  if (GadgetClass(button) == GADGET_BUTTON) SetButtonState(button, 1);
  Action(button);
}

bool BuchWaehlen(int nr) {
  Menu(MDI::MENU_CHANGE);
  if (!WaehleEintrag(nr)) return false;
  Klicke(LektionenBrowser::Button[LektionenBrowser::BUT_OK]);
  // Success means the browser has moved on to showing that book's lessons.
  return LektionenBrowser::ShowMode == LektionenBrowser::SHOW_LEKTIONEN;
}

void EigeneLektionen(const std::string& content) { std::ofstream(UserDir() + "MyLesson.ini", std::ios::binary) << content; }

void WarteAufVorschau() {
  // This waits up to 2000 times for the HTML view's status to reach 0, then 20 more times to let
  // it settle.
  for (int i = 0; i < 2000 && HtmlViewStatus(LektionenBrowser::HtmlView) != 0; ++i) WaitSystem();
  for (int i = 0; i < 20; ++i) WaitSystem();
}

bool Sichtbar(const Gadget& window) { return window && window->widget && window->widget->isVisible(); }
bool BrowserOffen() { return Sichtbar(LektionenBrowser::Window); }
bool QuintenOffen() { return Sichtbar(LektionenBrowser::QuintenWindow); }

void Browser::TearDown() {
  if (QuintenOffen()) EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::QuintenWindow));
  if (BrowserOffen()) EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
  // The language number, search level, All button and floating menu mode are reset so each test
  // starts alike.
  SpracheNr = 0;
  LektionenBrowser::SuchLevel = 0;
  SetButtonState(LektionenBrowser::Button[LektionenBrowser::BUT_ALL], 1);
  MDI::CheckMethode(MDI::MENU_FLOATING);
  OhneLauf::TearDown();
}

}  // namespace browser
