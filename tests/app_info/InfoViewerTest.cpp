// The information viewer as a learner meets it: the information page from
// the menu, the help page with Back and Forward, and the evaluation page
// that ends an examination, whose OK asks for the next one.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <fstream>

#include "AppHarness.h"
#include "LoopbackServer.h"
#include "ScopedEnv.h"
#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/InfoFenster.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
#include "platform/html/Html.h"
#include "platform/html/HtmlViewWidget.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Clock.h"
#include "reports/CodeDecoder.h"
#include "reports/ErgebnisSenden.h"
#include "reports/Geheim.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

// The result server the environment names at start-up, holding the lines
// already sent.
LoopbackServer& ListenServer() {
  static LoopbackServer server(HttpReply(200, "CODE|05 Mar 2024|Ann|V|1|40|150|0|0|1|0\r\n<p>noise</p>\r\n"
                                              "CODE|06 Mar 2024|Bo|B|2|50|120|1|0|2|0\r\n"));
  return server;
}

// An earlier version installed the blank and help pages with capitals;
// they are still in the folder when this start installs its own names.
const bool kAlteInstallation = [] {
  VorDemStart = [] {
    std::filesystem::create_directories(UserDir());
    std::ofstream(UserDir() + "Leer.html") << "<html><body>old blank page</body></html>";
    std::ofstream(UserDir() + "Anleitung.html") << "<html><body>old help</body></html>";
    setenv("TAVRINO_RESULT_SERVER", (ListenServer().Url("") + "/").c_str(), 1);
  };
  return true;
}();

bool Sichtbar(const Gadget& g) { return g && g->widget && !g->widget->isHidden(); }

HtmlViewWidget* Ansicht() { return dynamic_cast<HtmlViewWidget*>(GadgetWidget(InfoFenster::HtmlView)); }

// Escape pressed and released where the viewer has its keyboard focus, as
// the window system delivers it.
void Escape() {
  QWidget* target = GadgetWidget(InfoFenster::Window)->focusWidget();
  if (!target) target = GadgetWidget(InfoFenster::Window);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }
  Pump();
}

// The window manager's close box.
void Schliessfeld() {
  GadgetWidget(InfoFenster::Window)->close();
  Pump();
}

// The hand code on the evaluation page written last; empty without one.
std::string HandCodeDerSeite() {
  const Text page = LoadText(BenutzerPfad + "Bewertung.html");
  const int at = page.Instr("Secret Code for teacher: ");
  return at > 0 ? page.Mid(at + 25).Split("\r\n")[0].Utf8() : std::string();
}

Text Adresse() { return HtmlViewCurrentURL(InfoFenster::HtmlView); }

// Lets the view load the page it was sent to (as long as a busy machine
// may take), and paint it for the pictures taken.
void Geladen() {
  EXPECT_TRUE(InfoFenster::WarteSolange([] { return HtmlViewStatus(InfoFenster::HtmlView) != 0; }, 90000))
      << "the page never finished loading";
  const int until = MilliSecs() + 500;
  while (MilliSecs() < until) WaitSystem();
}

void Bild(const std::string& name) {
  Geladen();
  Screenshot(name, InfoFenster::Window);
}

// Waits for the result server's answer to the evaluation page's line.
bool Beantwortet() { return WarteAuf([] { return InfoFenster::ErgebnisAnfrage == 0; }); }

std::shared_ptr<Note> Offen() { return SpielFenster::Haupt ? SpielFenster::Haupt->ErsteOffene() : nullptr; }

bool WarteAufNote() {
  for (int i = 0; i < 200 && !Offen(); ++i) Tick();
  return Offen() != nullptr;
}

class Viewer : public OhneLauf {
 protected:
  void TearDown() override {
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
    Pump();
    SpracheNr = 0;
    OhneLauf::TearDown();
  }
};

// A short examination of lesson 1: three questions, two lives, a minute.
class Evaluation : public Viewer {
 protected:
  void SetUp() override {
    Viewer::SetUp();
    const Text file = BenutzerPfad + "Lektionen.ini";
    IniClass::Schreiben(file, "Lesen 1", "MaxRichtig", "3");
    IniClass::Schreiben(file, "Lesen 1", "MaxFalsch", "2");
    IniClass::Schreiben(file, "Lesen 1", "SpielZeit", "60");
    LadeLektion(1, 0);
    IniClass::Schreiben("", "Allgemein", "Buch", "EN 1");
    before_ = ResultServer;
  }
  void TearDown() override {
    ResultServer = before_;
    Viewer::TearDown();
  }
  // Runs the examination with the scrolling notes and answers every
  // question right until it ends; `waehrend` runs once it has begun.
  // Failing it, every other answer is wrong (a life goes with the first
  // wrong answer after a right one).
  void Pruefung(const std::function<void()>& waehrend = {}, bool richtig = true) {
    Menu(MDI::MENU_FLOATING);
    Menu(MDI::MENU_COMPETITION);
    Ticks(7000 / 250 + 2, 250);
    ASSERT_EQ(Arbeitsschritt, 3);
    if (waehrend) waehrend();
    for (int i = 0; i < 10 && Methode != 0; ++i) {
      ASSERT_TRUE(WarteAufNote());
      SpielFenster::EmpfangeNote(Offen()->EchtMidi + (richtig || i % 2 ? 0 : 1), 2);
      Ticks(5);
    }
    ASSERT_EQ(Methode, 0) << "the examination ended";
  }
  Text before_;
};

}  // namespace

TEST(StartUp, FetchesTheSentResultsFromTheServerTheEnvironmentNames) {
  EXPECT_EQ(ResultServer, Text(ListenServer().Url("")));
  ASSERT_TRUE(WarteAuf([] { return Geheim::ListenAnfrage == 0; })) << "the list never came";
  ASSERT_FALSE(ListenServer().Requests().empty());
  EXPECT_EQ(ListenServer().Requests()[0], "GET /code/CodeDaten.txt HTTP/1.1");
  EXPECT_EQ(Geheim::CodeListe, (std::vector<Text>{"CODE|06 Mar 2024|Bo|B|2|50|120|1|0|2|0",
                                                  "CODE|05 Mar 2024|Ann|V|1|40|150|0|0|1|0"}));
}

TEST_F(Viewer, InformationPageFromTheMenu) {
  std::filesystem::remove(UserDir() + "info.html");
  Menu(MDI::MENU_ABOUT);
  EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
  EXPECT_FALSE(Enabled(MDI::Window));
  EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_BACK]));
  EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_FORWARD]));
  EXPECT_TRUE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_OK]));
  EXPECT_EQ(GadgetText(InfoFenster::Window), LocalizeString("{{Informations}}"));
  const std::string page = Slurp(UserDir() + "info.html");
  EXPECT_NE(page.find("Sight Reading Training Version 9.7.1<"), std::string::npos) << page;
  EXPECT_EQ(page.find("{"), std::string::npos);
  Bild("info-page");
  EXPECT_EQ(StripDir(Adresse()), Text("info.html"));
  const int methode = Methode, schritt = Arbeitsschritt;
  Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_FALSE(Sichtbar(InfoFenster::Window));
  EXPECT_EQ(Methode, methode);
  EXPECT_EQ(Arbeitsschritt, schritt);
  EXPECT_EQ(Countdown, CountdownPhase::None) << "OK on the information page only closes it";
}

TEST_F(Viewer, HelpPageBackStopsAtTheBlankPage) {
  Menu(MDI::MENU_HELP);
  EXPECT_TRUE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_BACK]));
  EXPECT_TRUE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_FORWARD]));
  EXPECT_EQ(Adresse(), BenutzerPfad + "anleitung.html");
  EXPECT_EQ(GadgetText(InfoFenster::Window), LocalizeString("{{Help}}"));
  Bild("help-page");
  // Two showings: Back never leads into the pages of the earlier one.
  Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  Menu(MDI::MENU_HELP);
  Geladen();
  Action(InfoFenster::Button[InfoFenster::BUT_BACK]);
  Geladen();
  EXPECT_EQ(Adresse(), BenutzerPfad + "leer.html");
  Action(InfoFenster::Button[InfoFenster::BUT_BACK]);
  Geladen();
  EXPECT_EQ(Adresse(), BenutzerPfad + "leer.html") << "a second Back does nothing";
  Action(InfoFenster::Button[InfoFenster::BUT_FORWARD]);
  Geladen();
  EXPECT_EQ(Adresse(), BenutzerPfad + "anleitung.html");
}

TEST_F(Viewer, HelpPageInTheLanguageOfTheInterface) {
  const std::string data = std::string(TV_SOURCE_ROOT) + "/data/";
  struct Case { int sprache; const char* suffix; } cases[] = {{0, ".en"}, {1, ".de"}, {2, ".en"}, {3, ".en"}};
  for (const auto& c : cases) {
    EXPECT_EQ(InfoFenster::HilfeSuffix(c.sprache), Text(c.suffix));
    SpracheNr = c.sprache;
    Menu(MDI::MENU_HELP);
    // Through the program's own file layer: the page of the earlier
    // installation, with its capital, is the same file.
    EXPECT_EQ(LoadBytes(BenutzerPfad + "anleitung.html"), Slurp(data + "Anleitung.html" + c.suffix)) << c.sprache;
    Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  }
}

TEST(ViewerRules, BackIsBarredOnlyOnTheBlankPage) {
  struct Case { const char* url; bool back; } cases[] = {
      {"/home/ann/.local/share/Vellquist/TavrinoVasto/leer.html", false},
      {"/home/kleer/.local/share/Vellquist/TavrinoVasto/anleitung.html", true},
      {"/home/kleer/.local/share/Vellquist/TavrinoVasto/leer.html", false},
      {"/data/Leer.html", false},
      {"file:///home/ann/leer.html", false},
      {"file:///home/ann/anleitung.html#keys", true},
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(InfoFenster::ZurueckErlaubt(c.url), c.back) << c.url;
}

TEST(ViewerRules, AWaitForAPageThatNeverLoadsEnds) {
  int polls = 0;
  EXPECT_FALSE(InfoFenster::WarteSolange([&] { ++polls; return true; }, 200));
  EXPECT_GT(polls, 0);
  EXPECT_TRUE(InfoFenster::WarteSolange([] { return false; }, 200));
}

TEST_F(Evaluation, ExaminationEndsWithItsPageAndItsLineAtTheServer) {
  LoopbackServer server(HttpReply(200, "OK"));
  ResultServer = Text(server.Url(""));
  std::filesystem::remove(UserDir() + "Bewertung.html");
  Pruefung();
  EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
  EXPECT_FALSE(Enabled(MDI::Window));
  EXPECT_EQ(InfoFenster::WasIstZuSehen, 3);
  // The page is no place to browse from: neither Back nor Forward.
  EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_BACK]));
  ASSERT_TRUE(Beantwortet());
  EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_FORWARD]));
  EXPECT_TRUE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_OK]));
  EXPECT_GE(Prozent, 100);
  const std::string page = Slurp(UserDir() + "Bewertung.html");
  EXPECT_NE(page.find("right notes: <b>3</b> of 3"), std::string::npos) << page;
  EXPECT_NE(page.find("You passed the test!"), std::string::npos);
  EXPECT_NE(page.find("Secret Code for teacher: Your result has been sent to your teacher."), std::string::npos);
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string line = server.Requests()[0];
  EXPECT_EQ(line.rfind("GET /code/code.php?code=CODE%7C", 0), 0u) << line;
  EXPECT_NE(line.find("%7CAnn%7CV%7C1%7C"), std::string::npos) << line;
  EXPECT_NE(line.find("%7C" + std::to_string(Prozent) + "%7C0%7C"), std::string::npos) << line;
  Bild("evaluation-page-sent");
  EXPECT_EQ(StripDir(Adresse()), Text("Bewertung.html"));

  // OK asks for the next examination of the same method; its countdown
  // feeds and grades nothing.
  Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  EXPECT_FALSE(Sichtbar(InfoFenster::Window));
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(Arbeitsschritt, 0);
  EXPECT_NE(Countdown, CountdownPhase::None);
  const int right = ZaehlerRichtig, wrong = ZaehlerFalsch;
  for (int i = 0; i < 5000 / 250; ++i) {
    Tick(250);
    ASSERT_EQ(Countdown, CountdownPhase::Running);
    EXPECT_TRUE(SpielFenster::Haupt->Liste.empty()) << "no note is fed during the countdown";
    SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[0], 2);
    SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[0] + 1, 2);
  }
  EXPECT_EQ(ZaehlerRichtig, right);
  EXPECT_EQ(ZaehlerFalsch, wrong);
  Ticks(2000 / 250 + 1, 250);
  EXPECT_EQ(Arbeitsschritt, 3);
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(ZaehlerRichtig, 3);
  EXPECT_EQ(ZaehlerFalsch, 2);
  ASSERT_TRUE(WarteAufNote());
}

TEST_F(Evaluation, WithoutAServerThePageShowsTheHandCode) {
  LoopbackServer missing(HttpReply(404, "no"));
  ResultServer = Text(missing.Url(""));
  Pruefung();
  ASSERT_TRUE(Beantwortet());
  const Text page = LoadText(BenutzerPfad + "Bewertung.html");
  const int at = page.Instr("Secret Code for teacher: ");
  ASSERT_GT(at, 0) << page;
  const std::string code = page.Mid(at + 25).Split("\r\n")[0].Utf8();
  GelesenerCode g = LiesCode(code, 3, true);
  EXPECT_TRUE(g.pruefsummeStimmt) << code;
  EXPECT_EQ(g.name, "ANN");
  EXPECT_EQ(g.lektion, 1);
  EXPECT_EQ(g.buch, "V");
  EXPECT_EQ(g.fehler, 0);
  EXPECT_EQ(g.leistungZehner, std::min(Prozent, 259) / 10);
  EXPECT_EQ(missing.Requests().size(), 1u);
  Bild("evaluation-page-code");
  // The close box only hides the page: no next examination.
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
  Pump();
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  EXPECT_EQ(Countdown, CountdownPhase::None);
  EXPECT_EQ(Methode, 0);
}

// The line on its way to a server that is silent or slow: the viewer says
// so, without Back and Forward and with OK held back, and the main window
// goes on drawing; then the page shows what the answer decided.
TEST_F(Evaluation, WhileTheLineIsOnItsWayTheWindowGoesOnDrawing) {
  using Pace = LoopbackServer::Pace;
  struct Case { const char* what; std::string reply; Pace pace; bool sent; } cases[] = {
      {"a server that never answers", "", Pace::AtOnce, false},
      {"200 at once, then a body dripping past the time-out", HttpReply(200, std::string(40, 'x')),
       Pace::HeadThenDrip, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackServer server(c.reply, c.pace);
    ResultServer = Text(server.Url(""));
    std::filesystem::remove(UserDir() + "Bewertung.html");
    Pruefung();
    EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
    EXPECT_EQ(InfoFenster::WasIstZuSehen, 3);
    EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_BACK]));
    EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_FORWARD]));
    if (!c.sent) {
      ASSERT_NE(InfoFenster::ErgebnisAnfrage, 0) << "the silent server holds the line";
      EXPECT_TRUE(Sichtbar(InfoFenster::SendeText));
      EXPECT_EQ(GadgetText(InfoFenster::SendeText), Text("Sending the result to your teacher ..."));
      EXPECT_FALSE(Enabled(InfoFenster::Button[InfoFenster::BUT_OK]));
      Bild("evaluation-sending");
      // The piano moves a little at every tick: every frame drawn
      // meanwhile shows on the canvas.
      const int pianoX = KlavierTyp::TastaturX;
      int frames = 0;
      std::vector<uint32_t> last = CanvasShown();
      for (int i = 0; i < 30; ++i) {
        KlavierTyp::TastaturX += 2;
        Tick();
        std::vector<uint32_t> now = CanvasShown();
        frames += now != last;
        last = std::move(now);
      }
      KlavierTyp::TastaturX = pianoX;
      EXPECT_EQ(frames, 30);
      EXPECT_NE(InfoFenster::ErgebnisAnfrage, 0) << "those frames came while the line was still on its way";
    }
    ASSERT_TRUE(Beantwortet());
    // The status alone decides: the answer came while the body still
    // dripped, long before the time-out would have ended the wait.
    if (c.pace == Pace::HeadThenDrip) EXPECT_LT(server.BodyBytesSent(), 5000 / LoopbackServer::kDripMs / 2);
    EXPECT_FALSE(Sichtbar(InfoFenster::SendeText));
    EXPECT_TRUE(Enabled(InfoFenster::Button[InfoFenster::BUT_OK]));
    EXPECT_FALSE(Sichtbar(InfoFenster::Button[InfoFenster::BUT_BACK]));
    const Text page = LoadText(BenutzerPfad + "Bewertung.html");
    EXPECT_EQ(page.Contains("Secret Code for teacher: Your result has been sent to your teacher."), c.sent) << page;
    if (!c.sent) {
      const int at = page.Instr("Secret Code for teacher: ");
      ASSERT_GT(at, 0) << page;
      EXPECT_TRUE(LiesCode(page.Mid(at + 25).Split("\r\n")[0].Utf8(), 3, true).pruefsummeStimmt) << page;
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    Bild(c.sent ? "evaluation-sent-dripping-body" : "evaluation-code-silent-server");
    EXPECT_EQ(StripDir(Adresse()), Text("Bewertung.html"));
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
    Pump();
  }
}

// A silent server holds the line for up to 5 s: neither Escape nor the
// close box take the page away before it shows the hand code that stands in
// for the line. Once it shows, the page closes, and the hidden viewer
// keeps no browser engine and no page process.
TEST_F(Evaluation, ThePageStaysUntilItCanShowTheHandCode) {
  const struct { const char* what; void (*schliessen)(); } ways[] = {{"Escape", Escape}, {"the close box", Schliessfeld}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    LoopbackServer silent("");
    ResultServer = Text(silent.Url(""));
    Pruefung();
    ASSERT_NE(InfoFenster::ErgebnisAnfrage, 0) << "the silent server holds the line";
    w.schliessen();
    EXPECT_TRUE(Sichtbar(InfoFenster::Window)) << "closed while it was sending";
    EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
    EXPECT_TRUE(Sichtbar(InfoFenster::SendeText));
    ASSERT_TRUE(Beantwortet());
    Geladen();
    EXPECT_EQ(StripDir(Adresse()), Text("Bewertung.html")) << "the page with the code is the one shown";
    const std::string code = HandCodeDerSeite();
    EXPECT_TRUE(LiesCode(code, 3, true).pruefsummeStimmt) << code;
    Bild(std::string("evaluation-code-after-") + (w.schliessen == Escape ? "escape" : "close-box"));
    w.schliessen();
    EXPECT_FALSE(Sichtbar(InfoFenster::Window)) << "with its code shown the page closes";
    EXPECT_EQ(Countdown, CountdownPhase::None) << "closing asks for no next examination";
    EXPECT_EQ(Ansicht()->Engine(), nullptr);
    EXPECT_TRUE(WarteAuf([] { return Seitenprozesse() == 0; })) << "a page process stayed behind the hidden viewer";
    // A page sent to the hidden viewer waits for its next showing.
    HtmlViewGo(InfoFenster::HtmlView, BenutzerPfad + "Bewertung.html");
    EXPECT_EQ(Ansicht()->Engine(), nullptr);
    EXPECT_EQ(Seitenprozesse(), 0);
  }
}

// A failed examination shows no code, so its page waits for nothing: OK
// works at once, while the line still goes to the server.
TEST_F(Evaluation, AFailedExaminationsPageClosesAtOnce) {
  LoopbackServer silent("");
  ResultServer = Text(silent.Url(""));
  Pruefung({}, false);
  EXPECT_EQ(Prozent, 10);
  EXPECT_EQ(InfoFenster::ErgebnisAnfrage, 0);
  EXPECT_FALSE(Sichtbar(InfoFenster::SendeText));
  EXPECT_TRUE(Enabled(InfoFenster::Button[InfoFenster::BUT_OK]));
  EXPECT_NE(Slurp(UserDir() + "Bewertung.html").find("The test is considered failed."), std::string::npos);
  EXPECT_TRUE(HandCodeDerSeite().empty());
  Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_FALSE(Sichtbar(InfoFenster::Window));
  EXPECT_NE(Countdown, CountdownPhase::None) << "OK asks for the next examination";
  EXPECT_TRUE(WarteAuf([&] { return silent.Requests().size() == 1; })) << "the line goes out all the same";
}

// Behind a school's proxy the proxy's "200 Connection established" only
// opens a tunnel to the https result server; a tunnel that then carries
// nothing sends no line, and the learner gets the hand code.
TEST_F(Evaluation, BehindAProxyThatCarriesNothingThePageShowsTheHandCode) {
  LoopbackServer proxy("HTTP/1.1 200 Connection established\r\n\r\n", LoopbackServer::Pace::ThenSilent);
  ScopedEnv env({{"https_proxy", proxy.Url("").c_str()}, {"HTTPS_PROXY", nullptr}, {"no_proxy", nullptr},
                 {"NO_PROXY", nullptr}});
  ResultServer = "https://results.example";
  Pruefung();
  EXPECT_TRUE(Sichtbar(InfoFenster::SendeText));
  ASSERT_TRUE(Beantwortet());
  const std::string code = HandCodeDerSeite();
  EXPECT_TRUE(LiesCode(code, 3, true).pruefsummeStimmt) << code;
  EXPECT_EQ(proxy.Requests(), std::vector<std::string>{"CONNECT results.example:443 HTTP/1.1"});
  Bild("evaluation-code-behind-proxy");
  Schliessfeld();
}

TEST_F(Evaluation, AnExaminationEndingUnderTheSettingsGoesBackToThem) {
  LoopbackServer server(HttpReply(200, "OK"));
  ResultServer = Text(server.Url(""));
  for (bool mitOk : {true, false}) {
    SCOPED_TRACE(mitOk ? "evaluation closed by OK" : "evaluation closed by its close box");
    // The learner opens the settings while the examination runs on.
    Pruefung([] { Menu(MDI::MENU_PARA); });
    ASSERT_TRUE(Sichtbar(Parameter::Window));
    EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
    EXPECT_EQ(InfoFenster::WasIstZuSehen, 3);
    ASSERT_TRUE(Beantwortet());
    if (mitOk) Action(InfoFenster::Button[InfoFenster::BUT_OK]);
    else EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
    Pump();
    EXPECT_FALSE(Sichtbar(InfoFenster::Window));
    EXPECT_EQ(AktivesFenster(), Parameter::Window) << "the settings are still open";
    EXPECT_FALSE(Enabled(MDI::Window));
    EXPECT_EQ(Countdown != CountdownPhase::None, mitOk) << "only OK asks for the next examination";
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Parameter::Window));
    Pump();
    EXPECT_TRUE(Enabled(MDI::Window));
    EXPECT_EQ(ActiveGadget(), MDI::Canvas);
    Stopp();
  }
}

TEST_F(Viewer, OkOnTheEvaluationPageByCheckedMethod) {
  struct Case { int item; int methode, eingabe, schritt; bool started; } cases[] = {
      {MDI::MENU_SINGLE, 1, 5, 0, true},
      {MDI::MENU_FLOATING, 2, ScrollEingabe, 0, true},
      {MDI::MENU_WORDS, 4, 0, 2, true},
      {0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    MDI::CheckMethode(c.item);
    Methode = 0;
    Arbeitsschritt = 3;
    Eingabe = 7;
    InfoFenster::WasIstZuSehen = 3;
    const auto staff = SpielFenster::Haupt;
    InfoFenster::Event(InfoFenster::Button[InfoFenster::BUT_OK]);
    EXPECT_EQ(Methode, c.methode) << c.item;
    EXPECT_EQ(Eingabe, c.eingabe) << c.item;
    EXPECT_EQ(Arbeitsschritt, c.schritt) << c.item;
    EXPECT_EQ(Countdown, CountdownPhase::Requested) << c.item;
    EXPECT_EQ(SpielFenster::Haupt != staff, c.started) << c.item;
    Pump();
    Stopp();
  }
  MDI::CheckMethode(MDI::MENU_FLOATING);
}
