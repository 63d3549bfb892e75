// The user lesson file: the free lesson number, the bytes of a saved
// lesson, loading it back as an exercise, and names and descriptions that
// must not damage the file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <set>

#include "AssiTestUtil.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/LektionenBrowserListe.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Notify.h"

using namespace assitest;

namespace {

const std::string kSternchen(53, '*');

void SchreibeDatei(const std::string& text) {
  OhneMyLesson();
  std::ofstream(MyLessonDatei().Utf8(), std::ios::binary) << text;
}

std::string Datei() { return harness::Slurp(MyLessonDatei().Utf8()); }

std::string Lektion(int n, const std::string& name) { return "[Lesen " + std::to_string(n) + "]\nName=" + name + "\n"; }

// The values of the example lesson.
void BeispielLektion() {
  AssiNotenText = "122|125|22|25|28|";
  AssiTonart = 0;
  AssiOktave = 0;
  AssiSystem = 3;
  AssiIntervall = 4;
  AssiMaxRichtig = 30;
  AssiMaxFalsch = 10;
  AssiSpielZeit = 60;
  AssiLevel = 3;
  AssiZweiHand = 0;
}

// Continue on the save step with these field texts.
void SpeichereMit(const Text& name, const Text& beschreibung) {
  Oeffne();
  BeispielLektion();
  AssiSchritt = 38;
  ZeigeAssiSchritt();
  SetGadgetText(LA::NameBox, name);
  SetGadgetText(LA::TextBox, beschreibung);
  Weiter();
}

TEST(FreieMyLessonNummer, TheFirstLessonWithoutAName) {
  struct Fall {
    const char* name;
    std::string file;  // "-": no file
    int frei;
  };
  std::string alle;
  for (int n = 1; n <= 99; ++n) alle += Lektion(n, "L" + std::to_string(n));
  const Fall faelle[] = {
      {"no file", "-", 1},
      {"empty file", "", 1},
      {"1, 2 and 4 named, 3 without a name", Lektion(1, "a") + Lektion(2, "b") + "[Lesen 3]\nName=\nNoten=22\n" +
                                                   Lektion(4, "d"),
       3},
      {"3 has no name key at all", Lektion(1, "a") + Lektion(2, "b") + "[Lesen 3]\nNoten=22\n", 3},
      {"all 99 named", alle, 99},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.file == "-") OhneMyLesson();
    else SchreibeDatei(f.file);
    EXPECT_EQ(FreieMyLessonNummer(), f.frei);
  }
}

TEST(SpeichereMyLesson, TheFirstSaveWritesExactlyTheseBytes) {
  OhneMyLesson();
  SpeichereMit("", "");
  EXPECT_EQ(AssiSchritt, 40);
  EXPECT_EQ(Datei(), "[Lesen 1]\nName=Lektion User 1\nNoten=122|125|22|25|28\nTonart=0\nOktave=0\nSystem=3\n"
                     "Intervall=4\nMaxRichtig=30\nMaxFalsch=10\nSpielZeit=60\nLevel=3\nZweiHand=0\nBeschreibung=\n-=" +
                         kSternchen + "\n");
  // The next lesson starts with empty fields.
  EXPECT_TRUE(GadgetText(LA::NameBox).Empty());
  EXPECT_TRUE(GadgetText(LA::TextBox).Empty());
}

TEST(SpeichereMyLesson, ASavedLessonLoadsBackWithItsValues) {
  OhneMyLesson();
  BeispielLektion();
  AssiSpielZeit = 95;
  AssiMaxRichtig = 42;
  AssiMaxFalsch = 7;
  AssiLevel = 5;
  AssiIntervall = 999;
  AssiSystem = 3;
  AssiZweiHand = 1;
  AssiTonart = 2;
  AssiName = "Mine";
  AssiBeschreibung = "";
  ASSERT_TRUE(SpeichereMyLesson(1));

  // The lessons file as the own book's choice leaves it.
  const std::string lessons = (BenutzerPfad + "Lektionen.ini").Utf8();
  const std::string vorher = harness::Slurp(lessons);
  std::ofstream(lessons, std::ios::binary) << Datei();
  IniClass::UpdateIniFile(BenutzerPfad + "Lektionen.ini");
  LadeLektion(1, 0);
  const auto l = Lektion::AktLektion;
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Name, Text("Mine"));
  EXPECT_EQ(std::vector<int>(l->Chroma.begin(), l->Chroma.begin() + l->Anzahl), (std::vector<int>{122, 125, 22, 25, 28}));
  EXPECT_EQ(l->Tonart, 2);
  EXPECT_EQ(l->System, 3);
  EXPECT_EQ(l->MaxIntervall, 999);
  EXPECT_EQ(l->SpielZeit, 95);
  EXPECT_EQ(l->MaxRichtig, 42);
  EXPECT_EQ(l->MaxFalsch, 7);
  EXPECT_EQ(l->Level, 5);
  EXPECT_EQ(l->AlsZweiHand, 1);
  EXPECT_EQ(l->Transpose, 0);

  std::ofstream(lessons, std::ios::binary) << vorher;
  IniClass::UpdateIniFile(BenutzerPfad + "Lektionen.ini");
  LadeLektion(1, 0);
}

TEST(SpeichereMyLesson, NamesAndDescriptionsCannotDamageTheFile) {
  struct Fall {
    const char* what;
    Text name, beschreibung;
    Text nameSaved, beschreibungSaved;
  };
  const Fall faelle[] = {
      {"brackets", "Scales [C]", "[Lesen 1]", "Scales C", "Lesen 1"},
      {"equals signs", "a=b", "x = y", "ab", "x  y"},
      {"line breaks", "two\r\nlines", "one\rtwo\nthree", "two lines", "one two three"},
      {"only brackets", "[]", "", "Lektion User 2", ""},
      {"Latin-1 letters", "Übung ä", "für Anfänger", "Übung ä", "für Anfänger"},
      {"beyond Latin-1", "Preis 5 €", "Œuvre – ♩", "Preis 5 €", "Œuvre – ♩"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.what);
    SchreibeDatei(Lektion(1, "First"));
    SpeichereMit(f.name, f.beschreibung);
    ASSERT_EQ(AssiSchritt, 40);
    // Read back from the disk, as the next start of the program does.
    IniClass::UpdateIniFile(MyLessonDatei());
    EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 2", "Name"), f.nameSaved);
    EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 2", "Beschreibung"), f.beschreibungSaved);
    EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 2", "Noten"), Text("122|125|22|25|28"));
    EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 1", "Name"), Text("First"));
    EXPECT_EQ(FreieMyLessonNummer(), 3);
  }
  // Latin-1 text stays a Latin-1 file.
  SchreibeDatei("");
  SpeichereMit("ä", "");
  EXPECT_NE(Datei().find("Name=\xE4\n"), std::string::npos);
}

TEST(SpeichereMyLesson, AReusedNumberKeepsNothingOfTheOldLesson) {
  SchreibeDatei(Lektion(1, "a") + "[Lesen 2]\nName=\nTranspose=?\nNotenfenster=3\nNoten=1|2\nSystem=?\n" +
                Lektion(3, "c"));
  SpeichereMit("New", "");
  const std::string file = Datei();
  EXPECT_EQ(file.find("Transpose"), std::string::npos);
  EXPECT_EQ(file.find("Notenfenster"), std::string::npos);
  // The section keeps its place between its neighbours.
  EXPECT_LT(file.find("[Lesen 1]"), file.find("[Lesen 2]"));
  EXPECT_LT(file.find("Name=New"), file.find("[Lesen 3]"));
  EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 2", "System"), Text("3"));
}

TEST(SpeichereMyLesson, WithAll99NumbersTakenNothingIsOverwritten) {
  std::string alle;
  for (int n = 1; n <= 99; ++n) alle += Lektion(n, "L" + std::to_string(n));
  SchreibeDatei(alle);
  const size_t boxes = NotifiedTexts().size();
  SpeichereMit("One too many", "");
  EXPECT_EQ(AssiSchritt, 38);
  EXPECT_EQ(Datei(), alle);
  ASSERT_EQ(NotifiedTexts().size(), boxes + 1);
  EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{Own exercises full}}"));
  // The name typed stays for another try.
  EXPECT_EQ(GadgetText(LA::NameBox), Text("One too many"));
}

TEST(SpeichereMyLesson, AFileThatCannotBeWrittenKeepsTheStepAndSaysSo) {
  OhneMyLesson();
  std::filesystem::create_directory(MyLessonDatei().Utf8());
  const size_t boxes = NotifiedTexts().size();
  SpeichereMit("Kept", "");
  EXPECT_EQ(AssiSchritt, 38);
  ASSERT_EQ(NotifiedTexts().size(), boxes + 1);
  EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{Own exercise not saved}}"));
  EXPECT_EQ(GadgetText(LA::NameBox), Text("Kept"));
  std::filesystem::remove(MyLessonDatei().Utf8());
  OhneMyLesson();
}

// While it lives, no file of the process may grow beyond `bytes`: a write
// past that fails part way, as on a full disk (the program has the
// signal such a write raises ignored, so the write returns its error).
class KeinPlatz {
 public:
  explicit KeinPlatz(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &vorher_);
    rlimit grenze = vorher_;
    grenze.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &grenze);
  }
  ~KeinPlatz() { setrlimit(RLIMIT_FSIZE, &vorher_); }

 private:
  rlimit vorher_{};
};

std::vector<std::string> TemporaereDateien() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(BenutzerPfad.Utf8()))
    if (e.path().filename().string().find(".tmp") != std::string::npos) names.push_back(e.path().filename());
  return names;
}

// The own book is chosen and its file is near 16 KiB, the file-size limit
// of `ulimit -f 16`: there is no room for one more lesson. Continue on the
// save step says so each time and leaves the file, the store's idea of it
// and the book's list as they were; once there is room, one Continue saves
// the lesson once, under the number the failed tries would have taken.
TEST(SpeichereMyLesson, WithoutRoomNothingIsSavedThenWithRoomTheLessonIsSavedOnce) {
  const Text lessons = BenutzerPfad + "Lektionen.ini";
  const std::string lessonsVorher = harness::Slurp(lessons.Utf8());
  const Text buchVorher = IniClass::Lesen("", "Allgemein", "Buch");
  const std::string eigene = Lektion(1, "First") + "Noten=22|25|28|31|34\nSystem=1\nBeschreibung=" +
                             std::string(16200, 'x') + "\n";
  SchreibeDatei(eigene);
  std::ofstream(lessons.Utf8(), std::ios::binary) << eigene;
  IniClass::UpdateIniFile(lessons);
  IniClass::Schreiben("", "Allgemein", "Buch", "EN 99");
  const auto liste = [&] {
    std::vector<int> nummern;
    for (const auto& e : LektionenListe(lessons, 0)) nummern.push_back(e.nr);
    return nummern;
  };
  ASSERT_EQ(liste(), std::vector<int>{1});

  Oeffne();
  BeispielLektion();
  AssiSchritt = 38;
  ZeigeAssiSchritt();
  SetGadgetText(LA::NameBox, "Kept");
  const size_t boxes = NotifiedTexts().size();
  struct Versuch {
    int schritt;
    std::string datei;
    std::vector<std::string> temporaere;
  };
  std::vector<Versuch> versuche;
  {
    KeinPlatz grenze(16 * 1024);
    for (int i = 0; i < 2; ++i) {
      Weiter();
      versuche.push_back({AssiSchritt, Datei(), TemporaereDateien()});
    }
  }
  for (const Versuch& v : versuche) {
    EXPECT_EQ(v.schritt, 38);
    EXPECT_TRUE(v.datei == eigene) << "the old file stays";
    EXPECT_EQ(v.temporaere, std::vector<std::string>{});
  }
  ASSERT_EQ(NotifiedTexts().size(), boxes + 2) << "each try is told";
  EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{Own exercise not saved}}"));
  EXPECT_EQ(FreieMyLessonNummer(), 2);
  EXPECT_EQ(liste(), std::vector<int>{1});

  Weiter();
  EXPECT_EQ(AssiSchritt, 40);
  const std::string datei = Datei();
  EXPECT_EQ(datei.find("[Lesen 2]\nName=Kept\n"), eigene.size());
  EXPECT_EQ(datei.find("[Lesen 3]"), std::string::npos);
  EXPECT_EQ(liste(), (std::vector<int>{1, 2}));
  EXPECT_EQ(IniClass::Lesen(lessons, "Lesen 2", "Name"), Text("Kept"));

  SchliesseFenster();
  std::ofstream(lessons.Utf8(), std::ios::binary) << lessonsVorher;
  IniClass::UpdateIniFile(lessons);
  IniClass::Schreiben("", "Allgemein", "Buch", buchVorher);
  OhneMyLesson();
}

TEST(SpeichereMyLesson, EmptyNameGetsTheNumberItIsSavedUnder) {
  SchreibeDatei(Lektion(1, "a") + Lektion(2, "b"));
  SpeichereMit("   ", "");
  EXPECT_EQ(IniClass::Lesen(MyLessonDatei(), "Lesen 3", "Name"), Text("Lektion User 3"));
}

// Every code a keyboard page of a staff (1 bass, 2 treble) can record for
// a lesson on the staves `system`: in every key of step 1, on every kind of
// page, with naturals allowed and every selectable key chosen (as a press
// left of the keys does).
std::set<int> AlleAufnehmbarenCodes(int staff, int system) {
  std::set<int> codes;
  const std::vector<int> seiten = staff == 1 ? std::vector<int>{10, 11, 12} : std::vector<int>{14, 15, 16};
  AssiSystem = system;
  for (int key = 0; key < 12; ++key) {
    if (key == 6) continue;
    LadeTonartListen(key);
    AssiTonart = key;
    AssiMitAufloesung = 1;
    for (int step : seiten) {
      for (int kind : step == seiten[0] ? std::vector<int>{0} : std::vector<int>{1, 2}) {
        AssiNoten.fill(0);
        AssiTastenErlaubt(staff, kind);
        for (int& t : AssiTasten)
          if (t == 1) t = 2;
        AssiNotenFeld(step, key);
        for (int c = 0; c < 200; ++c)
          if (AssiNoten[c]) codes.insert(c);
      }
    }
  }
  return codes;
}

TEST(SpeichereMyLesson, EveryRecordableNoteLoadsBackInEverySystem) {
  struct Fall {
    int system;
    bool mitBass, mitTreble;
    int lowestBass, highestTreble;  // the notes nearest the window's edges
  };
  // The treble staff alone offers up to F 6, the bass staff alone down to
  // F 1 (not E sharp 1, whose sharp it would cut), the grand staff from G
  // flat 1 up to D sharp 6.
  const Fall faelle[] = {{1, false, true, 0, 73}, {2, true, false, 110, 0}, {3, true, true, 112, 68}};
  const Text lessons = BenutzerPfad + "Lektionen.ini";
  const std::string vorher = harness::Slurp(lessons.Utf8());
  for (const auto& f : faelle) {
    SCOPED_TRACE("System " + std::to_string(f.system));
    const std::set<int> bass = f.mitBass ? AlleAufnehmbarenCodes(1, f.system) : std::set<int>{};
    const std::set<int> treble = f.mitTreble ? AlleAufnehmbarenCodes(2, f.system) : std::set<int>{};
    if (f.mitBass) EXPECT_EQ(*bass.begin(), f.lowestBass);
    if (f.mitTreble) EXPECT_EQ(*treble.rbegin(), f.highestTreble);
    // Saved as the assistant saves: bass codes ascending, then treble.
    std::vector<int> gespeichert(bass.begin(), bass.end());
    gespeichert.insert(gespeichert.end(), treble.begin(), treble.end());
    BeispielLektion();
    AssiNoten.fill(0);
    for (int c : gespeichert) AssiNoten[c] = 1;
    AssiTasten.fill(0);
    AssiNotenFeld(10, 0);  // no key chosen on the page: only the notes text is rebuilt
    AssiSystem = f.system;
    AssiName = "All";
    AssiBeschreibung = "";
    OhneMyLesson();
    ASSERT_TRUE(SpeichereMyLesson(1));

    std::ofstream(lessons.Utf8(), std::ios::binary) << Datei();
    IniClass::UpdateIniFile(lessons);
    LadeLektion(1, 0);
    const auto& l = *Lektion::AktLektion;
    EXPECT_EQ(l.System, f.system);
    EXPECT_EQ(std::vector<int>(l.Chroma.begin(), l.Chroma.begin() + l.Anzahl), gespeichert);
  }
  std::ofstream(lessons.Utf8(), std::ios::binary) << vorher;
  IniClass::UpdateIniFile(lessons);
  LadeLektion(1, 0);
}

TEST(SpeichereMyLesson, WithTheOwnBookStoredItsListShowsTheNewLessonAtOnce) {
  using LB = LektionenBrowser;
  struct Fall {
    const char* gespeichert;  // as the book list writes it
    bool neuGelistet;
  };
  const Fall faelle[] = {{"EN 99", true}, {"DE 99", true}, {"EN 1", false}};
  const Text lessons = BenutzerPfad + "Lektionen.ini";
  const std::string vorher = harness::Slurp(lessons.Utf8());
  const Text buchVorher = IniClass::Lesen("", "Allgemein", "Buch");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    // The own book with one lesson is chosen: the lessons file is its copy.
    SchreibeDatei(Lektion(1, "First") + "Noten=22|25|28\nSystem=1\n");
    std::ofstream(lessons.Utf8(), std::ios::binary) << Datei();
    IniClass::UpdateIniFile(lessons);
    IniClass::Schreiben("", "Allgemein", "Buch", f.gespeichert);

    SpeichereMit("Second", "");
    ASSERT_EQ(AssiSchritt, 40);
    SchliesseFenster();
    EXPECT_EQ(IniClass::Lesen(lessons, "Lesen 2", "Name"), f.neuGelistet ? Text("Second") : Text());

    // What the learner sees: the lesson list of the stored book.
    if (!f.neuGelistet) continue;
    harness::Menu(MDI::MENU_OPEN);
    ASSERT_TRUE(Sichtbar(LB::Window));
    EXPECT_EQ(LB::ShowMode, LB::SHOW_LEKTIONEN);
    ASSERT_EQ(CountGadgetItems(LB::ListBox), 2);
    EXPECT_EQ(GadgetItemText(LB::ListBox, 1), Text("\u2022 Second"));
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
    harness::Pump();
  }
  std::ofstream(lessons.Utf8(), std::ios::binary) << vorher;
  IniClass::UpdateIniFile(lessons);
  IniClass::Schreiben("", "Allgemein", "Buch", buchVorher);
}

}  // namespace
