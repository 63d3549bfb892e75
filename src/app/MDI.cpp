/*
 * Builds the main window, a canvas and the menu bar, and dispatches menu commands. The menu bar
 * comes from a table of rows. Each command sets the shared globals Methode, Arbeitsschritt and
 * Eingabe and switches which menu items are enabled and checked. Most commands then start or stop
 * an exercise. Every command except Exit then runs SoundTyp::StartUp and disables Dictation again.
 */
#include "app/MDI.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/Parameter.h"
#include "app/QuestionFenster.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/LektionenBrowser.h"
#include "exercise/RunState.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "midi/SoundTyp.h"
#include "platform/sys/Browser.h"
#include "settings/IniClass.h"

namespace {

constexpr const char* kHomepage = "https://www.vellquist.de/";
constexpr const char* kTranslator = "https://translate.google.com/translate?sl=de&tl=en&u=";
const Text kBreit = "                   ";  // 19 blanks widen the menu

struct MenuEintrag {
  int top;   // the top menu's number
  int tag;   // 0: the top menu itself, or a separator when the text is empty
  Text text;
};

}  // namespace

void MDI::FormLoad() {
  // The desktop first: its size is known only once the GUI runs, which
  // asking for it makes sure of.
  Gadget desk = Desktop();
  // 50 pixels from the right edge, but never past the left one on a
  // screen narrower than the window, where the menu would be out of reach.
  Window = CreateWindow(Text("TAVRINO VASTO  V ") + kVersion, std::max(0, GadgetWidth(desk) - WindowBreite - 50), 100,
                        WindowBreite, WindowHoehe, nullptr,
                        WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_STATUS | WINDOW_CLIENTCOORDS);
  // Sized to the whole desktop rather than the window, so enlarging the window never uncovers an
  // area without canvas.
  Canvas = CreateCanvas(0, 0, GadgetWidth(desk), GadgetHeight(desk), Window, 0);
  SetGadgetLayout(Canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);

  // Order matters: a top-menu row must come before its items, because items are created under
  // Menus[e.top], which only that row sets.
  const MenuEintrag baum[] = {
      {MENU_FILE, 0, "{{Start}}   "},
      {MENU_FILE, MENU_CHANGE, "{{Change exercise book}}" + kBreit},
      {MENU_FILE, MENU_OPEN, "{{Select exercise}}" + kBreit},
      {MENU_FILE, MENU_CREATE, "{{Create exercise}}" + kBreit},
      {MENU_FILE, 0, ""},
      {MENU_FILE, MENU_EXIT, "{{Exit}}"},
      {MENU_SPIEL, 0, "{{Method}}   "},
      {MENU_SPIEL, MENU_SINGLE, "{{Single Notes}}"},
      {MENU_SPIEL, MENU_FLOATING, "{{Scrolling Notes}}"},
      {MENU_SPIEL, MENU_DICTATION, "{{Dictation}}"},
      {MENU_SPIEL, MENU_WORDS, "{{Guess Words}}"},
      {MENU_SPIEL, 0, ""},
      {MENU_SPIEL, MENU_EXERCISE, "{{Work steps}}"},
      {MENU_SPIEL, MENU_LEARN, "1. {{Learn and see}}"},
      {MENU_SPIEL, MENU_PRACTICE, "2. {{Practice}}"},
      {MENU_SPIEL, MENU_COMPETITION, "3. {{Examination}}"},
      {MENU_SPIEL, MENU_PAUSE, "{{Stopp}}" + kBreit},
      {MENU_OPTI, 0, "{{Options}}   "},
      {MENU_OPTI, MENU_ABOUT, "{{Info about}} Tavrino"},
      {MENU_OPTI, MENU_PARA, "{{Settings}}"},
      {MENU_OPTI, MENU_INTERNET, "Homepage Vellquist"},
      {MENU_OPTI, MENU_HELP, "{{Help}}"},
      {MENU_OPTI, MENU_NAME, "{{Input Name}}"},
      {MENU_OPTI, MENU_MAUSTEST, "{{Mouse Test}}"},
  };
  for (const MenuEintrag& e : baum) {
    if (e.tag == 0 && e.text.Empty()) {
      CreateMenu("", 0, Menus[e.top]);
    } else if (e.tag == 0) {
      Menus[e.top] = CreateMenu(e.text, 0, WindowMenu(Window));
    } else {
      Menus[e.tag] = CreateMenu(e.text, e.tag, Menus[e.top]);
      // By this row the Work steps item already exists earlier in the table, so it can be disabled
      // here and cannot be chosen.
      if (e.tag == MENU_PAUSE) DisableMenu(Menus[MENU_EXERCISE]);
    }
  }
  // The enable list {0} stops at its first 0, so nothing is enabled and only Dictation is
  // disabled.
  SwitchSomeMenus({MENU_DICTATION}, {0});

  // Start state: Scrolling Notes and Practice are checked, but Methode is 0, so nothing runs until
  // a command starts it.
  CheckMethode(MENU_FLOATING);
  CheckSchritt(MENU_PRACTICE);
  Methode = 0;
  Arbeitsschritt = 2;
  Eingabe = 0;
  UpdateWindowMenu(Window);
}

int MDI::SpielModeCheck() {
  // The item tags map to methods by subtracting 19, for example MENU_SINGLE 20 gives 1 and
  // MENU_WORDS 23 gives 4. The first checked item wins.
  for (int tag = MENU_SINGLE; tag <= MENU_WORDS; ++tag)
    if (MenuChecked(Menus[tag])) return tag - 19;
  return 0;
}

void MDI::UmCheck(std::initializer_list<int> items, int item) {
  for (int i : items) UncheckMenu(Menus[i]);
  // An item of 0 leaves every listed item unchecked.
  if (item != 0) CheckMenu(Menus[item]);
}

void MDI::CheckMethode(int item) { UmCheck({MENU_SINGLE, MENU_FLOATING, MENU_DICTATION, MENU_WORDS}, item); }

void MDI::CheckSchritt(int item) { UmCheck({MENU_LEARN, MENU_PRACTICE, MENU_COMPETITION}, item); }

void MDI::SwitchSomeMenus(std::initializer_list<int> disable, std::initializer_list<int> enable) {
  for (int i : disable) {
    // A 0 ends the list, so {0} stands for no items.
    if (i == 0) break;
    DisableMenu(Menus[i]);
  }
  for (int i : enable) {
    if (i == 0) break;
    EnableMenu(Menus[i]);
  }
  UpdateWindowMenu(Window);
}

void MDI::Stopp() {
  SoundTyp::ResetListe(0, 0);
  Methode = 0;
  // A stop during an examination or its countdown returns to practice, so
  // that the next command finds a startable work step.
  if (Arbeitsschritt == 3 || Arbeitsschritt == 0) {
    Arbeitsschritt = 2;
    CheckSchritt(MENU_PRACTICE);
  }
  Eingabe = 0;
  CountdownAbbrechen();
}

void MDI::OpenWebPage() {
  // SpracheNr 1 is the German interface and opens the homepage directly. Other languages open it
  // through the translation service.
  if (SpracheNr == 1) OpenURL(kHomepage);
  else OpenURL(Text(kTranslator) + kHomepage);
}

void MDI::MenuAction(int tag) {
  switch (tag) {
    case MENU_EXIT:
      // The return skips the StartUp and the Dictation disabling at the end of the method.
      Beenden();
      return;
    case MENU_PAUSE:
      Stopp();
      break;
    case MENU_HELP:
      InfoFenster::ShowAs(1, "anleitung.html");
      break;
    case MENU_OPEN:
      // The nested call stops any run first. It also runs the closing StartUp and Dictation
      // disabling, so with the outer call these happen twice.
      MenuAction(MENU_PAUSE);
      LektionenBrowser::Show();
      break;
    case MENU_CHANGE:
      MenuAction(MENU_PAUSE);
      LektionenBrowser::ShowBooks();
      break;
    case MENU_CREATE:
      SwitchSomeMenus({MENU_OPEN}, {0});
      Methode = 0;
      Eingabe = 0;
      LektionenAssistent::ShowAs(0);
      SoundTyp::ResetListe(0, 0);
      Zeitbasis = 0;
      break;
    case MENU_SINGLE:
      // Single Notes offers no Learn step, so Learn is disabled while the other steps are enabled.
      SwitchSomeMenus({MENU_LEARN}, {MENU_OPEN, MENU_CREATE, MENU_PRACTICE, MENU_COMPETITION});
      Methode = 1;
      CheckMethode(MENU_SINGLE);
      CheckSchritt(MENU_PRACTICE);
      Arbeitsschritt = 2;
      Eingabe = 5;
      StarteUebung();
      break;
    case MENU_WORDS:
      // Guess Words offers only Practice: Learn and Examination are disabled.
      SwitchSomeMenus({MENU_LEARN, MENU_COMPETITION}, {MENU_OPEN, MENU_CREATE});
      Arbeitsschritt = 2;
      Methode = 4;
      CheckMethode(MENU_WORDS);
      CheckSchritt(MENU_PRACTICE);
      Eingabe = 0;
      Worte::NurGueltige();
      StarteUebung();
      break;
    case MENU_FLOATING:
      SwitchSomeMenus({0}, {MENU_OPEN, MENU_CREATE, MENU_LEARN, MENU_PRACTICE, MENU_COMPETITION});
      Methode = 2;
      Arbeitsschritt = 2;
      CheckMethode(MENU_FLOATING);
      CheckSchritt(MENU_PRACTICE);
      Eingabe = ScrollEingabe;
      StarteUebung();
      break;
    case MENU_LEARN:
    case MENU_PRACTICE:
    case MENU_COMPETITION:
      CheckSchritt(tag);
      // The step tags map to steps by subtracting 24: LEARN 25 gives 1, PRACTICE 26 gives 2,
      // COMPETITION 27 gives 3.
      Arbeitsschritt = tag - 24;
      Methode = SpielModeCheck();
      if (tag == MENU_LEARN) {
        // Learn always runs with Scrolling Notes, whatever method was checked.
        CheckMethode(MENU_FLOATING);
        Methode = 2;
        Eingabe = ScrollEingabe;
          StarteUebung();
      } else if (tag == MENU_PRACTICE) {
          StarteMitMethode();
      } else {
        // An examination of Guess Words falls back to Scrolling Notes.
        if (Methode == 4) {
          CheckMethode(MENU_FLOATING);
          Methode = 2;
        }
        // Step 0 marks the countdown before the examination. Stopp treats it like step 3 and
        // returns to Practice.
        Arbeitsschritt = 0;
        CountdownAnfordern();
      }
      break;
    case MENU_PARA:
      Parameter::FormLoad();
      break;
    case MENU_NAME:
      InputFenster::ShowAs(0);
      break;
    case MENU_MAUSTEST:
      QuestionFenster::Show();
      break;
    case MENU_INTERNET:
      OpenWebPage();
      break;
    case MENU_ABOUT:
      InfoFenster::ShowAs(0, "info");
      break;
    default:
      break;
  }
  SoundTyp::StartUp();
  // Dictation is disabled after every command, so no command can leave it enabled.
  DisableMenu(Menus[MENU_DICTATION]);
}
