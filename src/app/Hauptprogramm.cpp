#include "app/Hauptprogramm.h"

#include <chrono>

#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/Frame.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/Installation.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "app/Speicherfehler.h"
#include "app/Verbindungen.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/LektionenBrowser.h"
#include "exercise/CanvasResources.h"
#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Worte.h"
#include "midi/MIDI.h"
#include "platform/gui/Gui.h"
#include "platform/html/Html.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"
#include "platform/sys/Notify.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Random.h"
#include "reports/Geheim.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

int StartSaat() {
  auto ms = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  return static_cast<int>(ms);
}

bool Programmstart() {
  static bool gelaufen = false;
  if (gelaufen) return true;
  gelaufen = true;

  // Without a home folder there is nowhere to keep settings and lessons;
  // the program must not put them at the root of the file system.
  if (GetUserAppDir().Empty()) {
    Print("Tavrino Vasto cannot start: this user has no home folder (HOME is not set and the user "
          "database names none), so there is no place for its settings.");
    return false;
  }
  VerbindeSpeicherfehler();
  RegisterEmbeddedArchive();
  SpracheNr = IniClass::Value("", "Allgemein", "Sprache");
  SetAppTitle(kProgrammTitel);
  DatenPfad = kArchivePrefix;
  BenutzerPfad = ApiClass::AppPfad();
  SetHtmlWriteFolder(BenutzerPfad);
  InstalliereDateien();
  LadeEinstellungen();
  ErgebnisServerEinstellen();
  LadeSprache(0, "english");
  LadeSprache(1, "deutsch");
  LadeSprache(2, "czech");
  SetLocalizationMode(LOCALIZATION_ON | LOCALIZATION_OVERRIDE);
  SetLocalizationLanguage(AktuelleSprache());
  InfoText = Text(kProgrammTitel) + "  V " + kVersion;
  LadeRessourcen();
  Worte::GesamtListe = LadeWortListe();
  ChromaTyp::StartUp();
  TastenFeldTyp::StartUp();
  Note::StartUp();
  VerbindeTeile();

  MDI::FormLoad();
  InputFenster::FormLoad();
  QuestionFenster::FormLoad();
  InfoFenster::FormLoad();
  LektionenBrowser::FormLoad();
  LektionenAssistent::FormLoad();

  SpielFenster::CreateIt(10, 10);
  CreateTimer(60.0);
  Eingabe = 1;
  LadeLektion(1, 0);
  SeedRnd(StartSaat());
  FensterAnpassen();
  SpeicherfehlerZeigen();
  ActivateGadget(MDI::Canvas);
  InputFenster::ShowAs(0);
  // Beside the GUI thread: the name input is painted and takes its name
  // while the list is on its way.
  Geheim::LadeCodeServerListe(ResultServer);
  // Beside the GUI thread too: a MIDI service that does not answer keeps
  // no window from painting or taking keys. The poll takes the answer.
  MIDI::StartUpNebenher();
  return true;
}

int Hauptprogramm() {
  if (!Programmstart()) return 1;
  while (WaitEvent() != 0) BearbeiteEvent();
  return 0;
}
