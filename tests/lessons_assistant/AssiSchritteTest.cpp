// The assistant's step machine in the running program: the steps a user
// passes for each kind of lesson with the progress shown, where Back
// leads, the notes gate, the slider steps and what closing leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "AssiTestUtil.h"
#include "app/InfoFenster.h"
#include "exercise/TextUmbruch.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Notify.h"

using namespace assitest;

namespace {

// One path through the assistant: the lines clicked on steps 1 to 3, then every step and every
// keyboard-page kind the path must show.
struct PfadFall {
  const char* name;
  int keyLine;                 // step 1: the key's line
  std::vector<int> toggles;    // step 2: lines ticked
  int stavesLine;              // step 3
  std::vector<int> visited;    // every step shown, in order
  std::vector<int> kinds;      // the kind of each keyboard page shown
};

// Takes start by value, so the caller's list stays as it is; joins a path's opening steps to the
// shared tail of later steps.
std::vector<int> Ganz(std::vector<int> start, std::vector<int> ende) {
  start.insert(start.end(), ende.begin(), ende.end());
  return start;
}

TEST(AssiSchritte, EachKindOfLessonPassesItsSteps) {
  // Only the paths whose staves line is 10 (both staves) use the tail with step 26; treble-only
  // and bass-only paths skip it.
  const std::vector<int> einHand = {20, 22, 23, 24, 25, 30, 31, 38, 40};
  const std::vector<int> zweiHand = {20, 22, 23, 24, 25, 26, 30, 31, 38, 40};
  // Both staves show bass pages 10 to 12, then treble pages 14 to 16; one staff shows only its own
  // three. A page beyond the scale page appears only for a ticked or key-forced accidental. Eb
  // forces flats with nothing ticked, and Ab, a flat key, shows its flat page before its sharp
  // page.
  const PfadFall faelle[] = {
      {"C, no accidentals, both staves", 3, {}, 10, Ganz({0, 1, 2, 3, 10, 14}, zweiHand), {0, 0}},
      {"C, sharps and flats, both staves", 3, {6, 8}, 10,
       Ganz({0, 1, 2, 3, 10, 11, 12, 14, 15, 16}, zweiHand), {0, 1, 2, 0, 1, 2}},
      {"D with flats too, bass only", 5, {8}, 8, Ganz({0, 1, 2, 3, 10, 11, 12}, einHand), {0, 1, 2}},
      {"C with only flats, treble only", 3, {8}, 6, Ganz({0, 1, 2, 3, 14, 15}, einHand), {0, 2}},
      {"Eb, its flats forced, treble only", 6, {}, 6, Ganz({0, 1, 2, 3, 14, 15}, einHand), {0, 2}},
      {"Ab with sharps, both staves", 11, {6}, 10,
       Ganz({0, 1, 2, 3, 10, 11, 12, 14, 15, 16}, zweiHand), {0, 2, 1, 0, 2, 1}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    OhneMyLesson();
    Oeffne();
    // The window opens on step 0, so that step is recorded before any Continue.
    std::vector<int> visited = {AssiSchritt};
    std::vector<int> kinds;
    // Progress is (step + 1) / 41 on every step, e.g. 11/41 on step 10 and 1 on step 40.
    auto merke = [&] {
      visited.push_back(AssiSchritt);
      EXPECT_DOUBLE_EQ(AssiFortschritt, (AssiSchritt + 1) / 41.0) << "step " << AssiSchritt;
    };
    EXPECT_DOUBLE_EQ(AssiFortschritt, 1 / 41.0);
    Weiter();
    merke();
    KlickZeile(f.keyLine);
    Weiter();
    merke();
    for (int line : f.toggles) KlickZeile(line);
    Weiter();
    merke();
    KlickZeile(f.stavesLine);
    Weiter();
    merke();
    // The guard stops a path that never reaches step 40 after 20 Continues, so the case fails
    // instead of looping. Choosing every key on each page gives the summary enough notes to let
    // the path on.
    for (int guard = 0; guard < 20 && AssiSchritt != 40; ++guard) {
      if (AssiSchritt >= 10 && AssiSchritt <= 16) {
        kinds.push_back(AssiTastenModus);
        Klick(60, 30);  // left of the keys: every key of the page
      }
      Weiter();
      merke();
    }
    EXPECT_EQ(visited, f.visited);
    EXPECT_EQ(kinds, f.kinds);
    // OhneMyLesson at the start of each case empties the learner's own lessons, so a single save
    // leaves 2 as the first free number.
    EXPECT_EQ(FreieMyLessonNummer(), 2) << "one lesson saved";
    // Continue on step 40 saves nothing more and closes the window.
    Weiter();
    EXPECT_FALSE(Sichtbar(LA::Window));
  }
}

TEST(AssiSchritte, BackLeadsToItsStepAndShowsItAfresh) {
  struct Fall {
    int from, to;
  };
  // Back from any keyboard page or from the summary returns to step 3, so the pages are gone
  // through again from the staves choice. Steps 24 and 25 fall back to 22, 26 and 30 to 23. Steps
  // 0 and 40 stay.
  const Fall faelle[] = {{0, 0},   {1, 0},   {2, 1},   {3, 1},   {10, 3},  {11, 3},  {12, 3},
                         {14, 3},  {15, 3},  {16, 3},  {20, 3},  {22, 20}, {23, 22}, {24, 22},
                         {25, 22}, {26, 23}, {30, 23}, {31, 30}, {38, 31}, {40, 40}};
  for (const auto& f : faelle) {
    SCOPED_TRACE("from " + std::to_string(f.from));
    Oeffne();
    AssiSchritt = f.from;
    ZeigeAssiSchritt();
    Zurueck();
    EXPECT_EQ(AssiSchritt, f.to);
    EXPECT_DOUBLE_EQ(AssiFortschritt, (f.to + 1) / 41.0);
    // Each step shown again has exactly its own gadgets: the slider panel on 23 to 25, the name
    // and description fields only on 31.
    EXPECT_EQ(Sichtbar(LA::Panel), f.to >= 23 && f.to <= 25);
    EXPECT_EQ(Sichtbar(LA::NameBox), f.to == 31);
    EXPECT_EQ(Sichtbar(LA::TextBox), f.to == 31);
  }
  // A slider step shown again starts from its default.
  Oeffne();
  // Without a two-staff choice, Continue from 24 passes 25 and then goes to 30, skipping 26.
  AssiSchritt = 24;
  ZeigeAssiSchritt();
  SetSliderValue(LA::Scroller, 44);
  Weiter();
  Weiter();
  ASSERT_EQ(AssiSchritt, 30);
  Zurueck();
  EXPECT_EQ(AssiSchritt, 23);
  // The 44 set earlier is not kept: step 23 shows its default of 60 again.
  EXPECT_EQ(SliderValue(LA::Scroller), 60);
}

TEST(AssiSchritte, TheSummaryLetsOnWithFiveNotesWhateverTheirCodes) {
  struct Fall {
    const char* name;
    std::vector<int> codes;
    bool weiter;
  };
  // Codes below 100 are treble and codes from 100 up are bass. Here the summary lets on with five
  // notes in all, whatever the staves.
  const Fall faelle[] = {
      {"five low treble notes", {7, 10, 13, 16, 19}, true},
      {"five treble notes", {22, 25, 28, 31, 34}, true},
      {"four treble notes", {22, 25, 28, 31}, false},
      {"four bass notes", {122, 125, 128, 131}, false},
      {"two bass and three treble notes", {122, 125, 22, 25, 28}, true},
      {"none", {}, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Oeffne();
    // Both arrays are cleared so that AssiNotenFeld turns only the set codes into text and no
    // chosen key adds codes.
    AssiNoten.fill(0);
    for (int c : f.codes) AssiNoten[c] = 1;
    AssiTasten.fill(0);
    AssiNotenFeld(14, 0);  // rebuilds the text from the codes
    AssiSchritt = 20;
    ZeigeAssiSchritt();
    // Counting the notices beforehand isolates the one a refusal adds.
    const size_t boxes = NotifiedTexts().size();
    Weiter();
    EXPECT_EQ(AssiSchritt, f.weiter ? 22 : 20);
    // Passed or refused, the note text has lost the trailing separator that AssiNotenFeld leaves.
    EXPECT_FALSE(AssiNotenText.EndsWith("|"));
    // A refusal says why.
    ASSERT_EQ(NotifiedTexts().size(), boxes + (f.weiter ? 0 : 1));
    if (!f.weiter) EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{Choose more notes}}"));
  }
}

TEST(AssiSchritte, TheSliderStepsShowAndKeepTheirValue) {
  Oeffne();
  // Steps 23, 24 and 25 start their slider at 60, 30 and 10. Continue stores the value in
  // AssiSpielZeit, AssiMaxRichtig and AssiMaxFalsch.
  AssiSchritt = 23;
  ZeigeAssiSchritt();
  EXPECT_TRUE(Sichtbar(LA::Panel));
  EXPECT_EQ(SliderValue(LA::Scroller), 60);
  SetSliderValue(LA::Scroller, 95);
  Weiter();
  EXPECT_EQ(AssiSpielZeit, 95);
  ASSERT_EQ(AssiSchritt, 24);
  EXPECT_EQ(SliderValue(LA::Scroller), 30);
  SetSliderValue(LA::Scroller, 42);
  harness::Action(LA::Scroller);  // what a move by the user reports
  // The step text is rebuilt around the slider's value, and the user sees step 24 as step 9.
  EXPECT_EQ(AssiText->PText, LocalizeString("{{Step}} 9 {{End game after}}||") + "42" +
                                 LocalizeString(" {{right notes}}"));
  // Help leaves the step as it is; while it is open the assistant takes no
  // input, so the learner closes it first.
  harness::Action(LA::Button[LA::BUT_HELP]);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
  harness::Pump();
  harness::Focus(LA::Window);
  EXPECT_EQ(AssiSchritt, 24);
  EXPECT_EQ(SliderValue(LA::Scroller), 42);
  Weiter();
  EXPECT_EQ(AssiMaxRichtig, 42);
  EXPECT_EQ(SliderValue(LA::Scroller), 10);
  // On step 25, a value of 99 is stored as 15, the top of that step's range.
  SetSliderValue(LA::Scroller, 99);  // clamped to the step's range
  Weiter();
  EXPECT_EQ(AssiMaxFalsch, 15);
  // Once past step 25 the panel is hidden, which is what the following slider action relies on.
  EXPECT_FALSE(Sichtbar(LA::Panel));
  // Outside the slider steps a slider action changes nothing.
  const Text text = AssiText->PText;
  harness::Action(LA::Scroller);
  EXPECT_EQ(AssiText->PText, text);
}

TEST(AssiSchritte, ClosingOnAnyStepLeavesNoGadgetForTheNextOpening) {
  // These are the steps that show extra gadgets; after a close, the next opening must start on
  // step 0 with all of them hidden.
  for (int step : {23, 24, 25, 31}) {
    SCOPED_TRACE("closed on step " + std::to_string(step));
    Oeffne();
    AssiSchritt = step;
    ZeigeAssiSchritt();
    SchliesseFenster();
    EXPECT_TRUE(harness::Enabled(MDI::Window));
    Oeffne();
    EXPECT_EQ(AssiSchritt, 0);
    EXPECT_FALSE(Sichtbar(LA::Panel));
    EXPECT_FALSE(Sichtbar(LA::NameBox));
    EXPECT_FALSE(Sichtbar(LA::TextBox));
  }
}

TEST(AssiSchritte, ContinueOnTheLastStepClosesAndGivesTheCanvasTheFocus) {
  Oeffne();
  EXPECT_FALSE(harness::Enabled(MDI::Window));
  // Back on step 40 stays there, and Continue resets the step to 0 and re-enables the main window.
  AssiSchritt = 40;
  ZeigeAssiSchritt();
  Zurueck();
  EXPECT_EQ(AssiSchritt, 40);
  Weiter();
  EXPECT_FALSE(Sichtbar(LA::Window));
  EXPECT_TRUE(harness::Enabled(MDI::Window));
  EXPECT_EQ(AssiSchritt, 0);
  EXPECT_EQ(ActiveGadget(), MDI::Canvas);
}

TEST(AssiMausEvent, ChoicesFollowThePressBeforeTheFirstDrawingAndWithoutAMove) {
  Oeffne();
  Weiter();
  AssiText->FontHeight = 0;  // as before the text's first drawing
  SetImageFont(AssiText->Font);
  const int h = TextHeight("T");
  // The press alone, with the last move far away.
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, LA::Canvas, 0, 0, 5, 5));
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, LA::Canvas, MOUSE_LEFT, 0, 100, 20 + 5 * h + h / 2));
  harness::Pump();
  EmitEvent(CreateEvent(EVENT_MOUSEUP, LA::Canvas, MOUSE_LEFT, 0, 100, 20 + 5 * h + h / 2));
  harness::Pump();
  EXPECT_EQ(AssiAuswahl, 5);
  EXPECT_EQ(AssiTonart, 2);
}

TEST(AssiMausEvent, EachStepTakesOnlyItsChoiceLines) {
  struct Fall {
    int step, line, auswahl;
  };
  // -1 in auswahl: the step's default stays.
  const Fall faelle[] = {{1, 9, 3},   {1, 14, 14}, {1, 2, 3},    {3, 8, 8},    {3, 7, 6},   {22, 15, 15},
                         {22, 6, 5},  {26, 7, 7},  {26, 9, 5},   {30, 13, 13}, {30, 15, 9}, {30, 4, 9}};
  for (const auto& f : faelle) {
    SCOPED_TRACE("step " + std::to_string(f.step) + " line " + std::to_string(f.line));
    Oeffne();
    AssiSchritt = f.step;
    ZeigeAssiSchritt();
    KlickZeile(f.line);
    EXPECT_EQ(AssiAuswahl, f.auswahl);
  }
  // Step 26's line 7 makes the lesson one for both hands.
  Oeffne();
  AssiSchritt = 26;
  ZeigeAssiSchritt();
  KlickZeile(7);
  Weiter();
  EXPECT_EQ(AssiZweiHand, 1);
}

// The largest step is stored in semitones, as the lesson loader reads it:
// the line a user clicks names the interval that the lesson allows.
TEST(AssiMausEvent, TheIntervalLineStoresItsSemitones) {
  const struct {
    int line;
    const char* name;
    int semitones;
  } faelle[] = {{5, "{{INT_3}}", 2},   {7, "{{INT_6}}", 4},    {9, "{{INT_7}}", 5},
                {11, "{{INT_9}}", 7},  {13, "{{INT_16}}", 12}, {15, "", 999}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.line);
    Oeffne();
    AssiSchritt = 22;
    ZeigeAssiSchritt();
    SetImageFont(AssiText->Font);
    // The step text is wrapped with the canvas width B and the text's own font, so the line index
    // matches the line clicked.
    const auto lines = WrapLines(AssiText->PText, AssiText->B, [](const Text& ch) { return TextWidth(ch); });
    ASSERT_GT(static_cast<int>(lines.size()), f.line);
    if (*f.name) EXPECT_EQ(lines[f.line], "• " + LocalizeString(f.name));
    KlickZeile(f.line);
    Weiter();
    EXPECT_EQ(AssiSchritt, 23);
    EXPECT_EQ(AssiIntervall, f.semitones);
  }
  SchliesseFenster();
}

TEST(AssiMausEvent, TheAccidentalsOfTheKeyStayTicked) {
  struct Fall {
    const char* name;
    int keyLine;
    std::vector<int> clicks;
    int sharps, flats, naturals;
  };
  const Fall faelle[] = {
      {"C: sharps on and off again", 3, {6, 6}, 0, 0, 0},
      {"C: naturals are no choice", 3, {10}, 0, 0, 0},
      {"D: sharps cannot be switched off", 5, {6}, 1, 0, 0},
      {"D: flats and naturals", 5, {8, 10}, 1, 1, 1},
      {"F: flats cannot be switched off", 8, {8, 6}, 1, 1, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Oeffne();
    Weiter();
    KlickZeile(f.keyLine);
    Weiter();
    for (int line : f.clicks) KlickZeile(line);
    EXPECT_EQ(AssiMitKreuz, f.sharps);
    EXPECT_EQ(AssiMitBe, f.flats);
    EXPECT_EQ(AssiMitAufloesung, f.naturals);
  }
}

// A key typed into a gadget as the toolkit delivers it.
void Tippe(const Gadget& g, int qtKey, const QString& text) {
  // Press and release go straight to the widget, as the toolkit would deliver real typing, so the
  // gadget's filter sees them.
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(g->widget.data(), &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(g->widget.data(), &release);
}

// The filter returns 0 only for an Enter keydown and an '=' char. Char 13 and keydown 187 still
// pass, so only those two exact events are matched.
TEST(AssiNamenFilter, TheDescriptionTakesNoEnterAndNoEquals) {
  struct Fall {
    int id, data, pass;
  };
  const Fall faelle[] = {{EVENT_KEYDOWN, KEY_ENTER, 0}, {EVENT_KEYCHAR, '=', 0}, {EVENT_KEYDOWN, 'A', 1},
                         {EVENT_KEYCHAR, 'a', 1},       {EVENT_KEYCHAR, 13, 1},  {EVENT_KEYDOWN, 187, 1}};
  for (const auto& f : faelle) {
    Event e;
    e.id = f.id;
    e.data = f.data;
    EXPECT_EQ(AssiNamenFilter(e, nullptr), f.pass) << f.id << " " << f.data;
  }

  Oeffne();
  AssiSchritt = 31;
  ZeigeAssiSchritt();
  SetGadgetText(LA::TextBox, "");
  SetGadgetText(LA::NameBox, "");
  ActivateGadget(LA::TextBox);
  // The description drops '=' and Return, giving "ab". The name field keeps '=', so the filter
  // acts on the description only.
  Tippe(LA::TextBox, Qt::Key_A, "a");
  Tippe(LA::TextBox, Qt::Key_Equal, "=");
  Tippe(LA::TextBox, Qt::Key_Return, "\r");
  Tippe(LA::TextBox, Qt::Key_B, "b");
  EXPECT_EQ(GadgetText(LA::TextBox), Text("ab"));
  ActivateGadget(LA::NameBox);
  Tippe(LA::NameBox, Qt::Key_A, "a");
  Tippe(LA::NameBox, Qt::Key_Equal, "=");
  EXPECT_EQ(GadgetText(LA::NameBox), Text("a="));
  // What is typed stays in the fields: no key reaches the main loop, where
  // a letter would answer an exercise.
  std::vector<int> keys;
  // Draining the queue gathers any key event that escaped the fields; the list must stay empty.
  while (PollEvent() != 0) {
    if (EventID() == EVENT_KEYDOWN || EventID() == EVENT_KEYCHAR) keys.push_back(EventData());
    BearbeiteEvent();
  }
  EXPECT_TRUE(keys.empty());
  SetGadgetText(LA::TextBox, "");
  SetGadgetText(LA::NameBox, "");
}

}  // namespace
