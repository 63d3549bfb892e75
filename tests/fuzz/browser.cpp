// The learner's own lesson file, whatever it holds, as the lesson browser,
// the key chooser and the lesson loader read it: installed as the lessons
// of exercise book 99, listed under every level filter, each listed lesson
// highlighted (its clef choice, its description page), confirmed (the key
// chooser when its key is open) and loaded; and the assistant's next free
// number in that file.
#include "FuzzSupport.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/LektionenBrowserListe.h"
#include "lessons/MyLesson.h"
#include "platform/gui/Gui.h"
#include "platform/stream/Stream.h"
#include "reports/LektionHtml.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

using LB = LektionenBrowser;

// The browser's window, list and key chooser, without its page view: the
// lists and pages are what reads the file.
void BrowserWindows() {
  static bool built = false;
  if (built) return;
  built = true;
  RegisterEmbeddedArchive();
  DatenPfad = kArchivePrefix;
  CreateDir(ApiClass::AppPfad());  // for the settings file
  LB::Window = CreateWindow("browser", 0, 0, 820, 440, nullptr, WINDOW_HIDDEN);
  LB::ListBox = CreateListBox(8, 105, 360, 270, LB::Window);
  LB::QuintenWindow = CreateWindow("keys", 0, 0, 488, 382, nullptr, WINDOW_HIDDEN);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BenutzerPfad = FuzzDir() + "/";
  BrowserWindows();
  const Text own = MyLessonDatei();
  WriteFuzzFile("MyLesson.ini", data, size);
  IniClass::UpdateIniFile(own);
  FreieMyLessonNummer();

  IniClass::Schreiben("", "Allgemein", "Buch", "EN 99");
  if (!LB::InstalliereBuch(99)) return 0;
  for (int level : {0, 1, 3, 5}) LektionenListe(LektionenDatei(), level);
  LB::SuchLevel = 0;
  LastLektionauswahl = 1;
  LB::Show();
  const int count = CountGadgetItems(LB::ListBox);
  for (int i = 0; i < count && i < 12; ++i) {
    // The learner highlights the row, as the list reports it.
    EmitEvent(CreateEvent(EVENT_GADGETSELECT, LB::ListBox, i));
    while (PollEvent() != 0)
      if (EventID() == EVENT_GADGETSELECT && EventSource() == LB::ListBox) LB::Event(LB::ListBox);
    for (const char* line : {"<h1>{001}</h1>", "<p>{002}</p>", " {001}{002}", "x{999}"})
      LektionHtmlFeld(line, "Lesen ", Text::FromInt(LastLektionauswahl));
    if (LB::LetzterSchrittTonarten() == 1) {
      HideGadget(LB::QuintenWindow);
      EnableGadget(LB::Window);
    }
    LadeLektion(LastLektionauswahl, LB::HtmlSystemWahl);
  }
  return 0;
}
