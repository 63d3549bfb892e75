// The user's actions in the settings window: what each one stores, what it
// applies at once, the note-length boxes, the teacher's number, the tool
// bar's pages and a second opening.
#include <QTest>
#include <functional>

#include "SettingsFixture.h"
#include "app/AppState.h"
#include "exercise/ChromaTyp.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/TastenFeldTyp.h"
#include "midi/SoundTyp.h"
#include "midi/TMusiker.h"
#include "platform/audio/Audio.h"
#include "settings/Lehrer.h"

using namespace settings_test;

namespace {

// The fake ports each case starts from. Index 1 of each list ("Synth B", "Organ") is what the port
// cases choose, so a change from the stored first entry can be seen.
const std::vector<Text> kOuts = {"Synth A", "Synth B"};
const std::vector<Text> kIns = {"Piano Keys", "Organ"};
// The stored file names the first port of each list and an audio input "Mic". A choice of item 1
// therefore always writes a value that differs from the one it started with.
const char* const kBase = "[Allgemein]\nUser=Ann\n[MIDI]\nMidiOutDevice=Synth A\nMidiInDevice=Piano Keys\n"
                          "AudioInDevice=Mic\n";

// The page panels shown, by number.
std::vector<int> ShownPages() {
  // Indices of the four page panels now shown. The tests expect exactly one, so a page left
  // visible beside another shows up as a second entry.
  std::vector<int> shown;
  for (int i = 0; i <= 3; ++i)
    if (Shown(P::Panel[i])) shown.push_back(i);
  return shown;
}

}  // namespace

using SettingsEventTest = SettingsTest;

// Each case gets fresh ports, the base file and a new window, so no case relies on what the one
// before it left. Only globals carry over, which is why they are set to stale values before each
// action.
TEST_F(SettingsEventTest, EachActionStoresItsKeyAndAppliesIt) {
  Sound before;
  // For each case: its trace name, the action, the file key it must write (a null section means
  // none), and a check that the effect reached the running program.
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* section;  // none: nothing to store
    const char* key;
    const char* value;
    std::function<bool()> applied;
  };
  const Case cases[] = {
      {"fitting piano", [] { Click(P::BUT_INST_KLAVIER); }, "Allgemein", "KurzesKlavier", "1",
       [] { return ScrollEingabe == 1 && Stored("Allgemein", "Instrument") == "1" && KlavierTyp::TastaturX == 200 &&
                   KlavierTyp::TastaturY == 500; }},
      {"six-octave piano", [] { Click(P::BUT_INST_LANGKLAVIER); }, "Allgemein", "KurzesKlavier", "0",
       // The long piano is wider than the room right of x 200: it moves left
       // just enough to lie wholly inside the window (its picture starts 106
       // units left of its anchor).
       [] {
         // The long piano's left edge on the canvas. For example, with Scale 1 and TastaturX 150
         // the edge lies at 44, and the right edge at 44 plus TastaturB must not pass the canvas
         // width.
         const float left = KlavierTyp::TastaturX - 106 * KlavierTyp::Scale;
         return ScrollEingabe == 1 && Stored("Allgemein", "Instrument") == "1" && KlavierTyp::TastaturX < 200 &&
                left >= 0 && left + KlavierTyp::TastaturB * KlavierTyp::Scale <= GadgetWidth(MDI::Canvas);
       }},
      {"key sound", [] { Click(P::BUT_TONAN); }, "MIDI", "TastaturTonAn", "1",
       [] { return ButtonState(P::Button[P::BUT_TONAN]) == 1; }},
      {"key sound off again", [] { Click(P::BUT_TONAN); Click(P::BUT_TONAN); }, "MIDI", "TastaturTonAn", "0",
       [] { return ButtonState(P::Button[P::BUT_TONAN]) == 0; }},
      {"audio output", [] { Choose(P::COMB_AUDIO_OUT, 1); }, "MIDI", "AudioOutDevice", "Headphones",
       [] { return SelectedGadgetItem(P::ComboBox[P::COMB_AUDIO_OUT]) == 1; }},
      {"MIDI out", [] { Click(P::BUT_OUT_MIDI); }, "MIDI", "SignalOut", "1",
       [] { return SoundTyp::AudioViaMidi == 1 && Enabled(P::ComboBox[P::COMB_MIDI_OUT]) &&
                   !Enabled(P::ComboBox[P::COMB_AUDIO_GM]); }},
      {"audio out", [] { Click(P::BUT_OUT_AUDIO); }, "MIDI", "SignalOut", "0",
       [] { return SoundTyp::AudioViaMidi == 0 && !Enabled(P::ComboBox[P::COMB_MIDI_OUT]) &&
                   Enabled(P::ComboBox[P::COMB_AUDIO_GM]); }},
      // The test phrase: six notes of a scale, due from now on.
      {"test sound", [] { SoundTyp::ResetListe(0, 1); Click(P::BUT_TESTTON); }, nullptr, nullptr, nullptr,
       [] { return SoundTyp::SoundListe.size() == 6 && SoundTyp::SoundListe.front()->Ton == 48; }},
      {"computer keys", [] { Click(P::BUT_IN_TASTE); }, "MIDI", "SignalIn", "0", [] { return true; }},
      {"MIDI in", [] { Click(P::BUT_IN_MIDI); }, "MIDI", "SignalIn", "1", [] { return P::AmpelZustand == 0; }},
      {"German names", [] { Click(P::BUT_NAME_D); }, "Allgemein", "NotenNamen", "1",
       [] { return ChromaTyp::Chroma[2]._Name == "Cis" && TastenFeldTyp::Button[2]->Name == "Cis"; }},
      {"solfege names", [] { Click(P::BUT_NAME_I); }, "Allgemein", "NotenNamen", "2",
       [] { return ChromaTyp::Chroma[2]._Name == "Do#" && TastenFeldTyp::Button[2]->Name == "Do#"; }},
      {"letter names", [] { Click(P::BUT_NAME_E); }, "Allgemein", "NotenNamen", "0",
       [] { return ChromaTyp::Chroma[2]._Name == "C#" && TastenFeldTyp::Button[2]->Name == "C#"; }},
      {"octave digits", [] { Click(P::BUT_OKT_1); }, "Allgemein", "OktavName", "1",
       [] { return OktavNotation == 1 && ChromaTyp::Name(22) == "c1"; }},
      {"scientific octaves", [] { Click(P::BUT_OKT_2); }, "Allgemein", "OktavName", "2",
       [] { return OktavNotation == 2 && ChromaTyp::Name(22) == "C4" && TastenFeldTyp::Button[1]->Name == "C2"; }},
      {"octave marks", [] { Click(P::BUT_OKT_0); }, "Allgemein", "OktavName", "0",
       [] { return OktavNotation == 0 && ChromaTyp::Name(22) == "c'" && TastenFeldTyp::Button[1]->Name == "C"; }},
      {"output channel up", [] { Click(P::BUT_OUT_MIDI); Step(P::SLID_TON_KAN, +1); }, "MIDI", "MidiKanal", "2",
       [] { return MidiKanal == 2 && TMusiker::MidiOutKanal == 2 && GadgetText(P::TextField[P::SLID_TON_KAN]) == "2"; }},
      {"input channel up", [] { Step(P::SLID_IN_KANAL, +1); }, "MIDI", "MidiInKanal", "2",
       [] { return MidiInKanal == 2 && GadgetText(P::TextField[P::SLID_IN_KANAL]) == "2"; }},
      {"output port", [] { Choose(P::COMB_MIDI_OUT, 1); }, "MIDI", "MidiOutDevice", "Synth B", [] { return true; }},
      {"input port", [] { Choose(P::COMB_MIDI_IN, 1); }, "MIDI", "MidiInDevice", "Organ",
       [] { return P::AmpelZustand == 0; }},
      {"audio input", [] { IniClass::Schreiben("", "MIDI", "AudioInDevice", "other"); Choose(P::COMB_AUDIO_IN, 0); }, "MIDI", "AudioInDevice", "Mic", [] { return true; }},
      {"sample instrument", [&] { before = SoundTyp::mmAudio[10]; Choose(P::COMB_AUDIO_GM, 0); }, "MIDI",
       "AudioInstrument", "Piano", [&] { return SoundTyp::mmAudio[10] && SoundTyp::mmAudio[10] != before; }},
  };
  // Cases run in the listed order. "key sound off again" clicks twice because each window opens
  // from the base file, where the box is unticked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ports(kOuts, kIns);
    SettingsFile(kBase);
    OpenSettings();
    ASSERT_TRUE(SettingsOpen());
    // Values the action must replace.
    ScrollEingabe = 9;
    SoundTyp::AudioViaMidi = 9;
    P::AmpelZustand = 2;
    KlavierTyp::TastaturX = KlavierTyp::TastaturY = 7;
    c.act();
    // The test sound writes nothing to the file, so only its effect is checked.
    if (c.section) EXPECT_EQ(Stored(c.section, c.key), Text(c.value));
    EXPECT_TRUE(c.applied());
    EXPECT_TRUE(SettingsOpen());
    CloseSettings();
  }
  // Reset the globals the cases changed, so later tests begin from defaults. The two Switch calls
  // come after OktavNotation is reset, so the note and button names follow it.
  SettingsFile("");
  ScrollEingabe = 1;
  SoundTyp::AudioViaMidi = 0;
  MidiKanal = MidiInKanal = TMusiker::MidiOutKanal = 1;
  OktavNotation = 0;
  ChromaTyp::SwitchNotenNamen();
  TastenFeldTyp::SwitchNames();
}

// Output channel 4 makes the program change 0xC0 plus 3, that is 0xC3, with data byte 5, the item
// chosen.
TEST_F(SettingsEventTest, AnInstrumentIsHeardAtOnceOnTheOutputChannel) {
  Ports(kOuts, kIns);
  SettingsFile(std::string(kBase) + "MidiKanal=4\nSignalOut=1\n");
  OpenSettings();
  Choose(P::COMB_MIDI_GM, 5);
  EXPECT_EQ(Stored("MIDI", "MidiInstrument"), "5");
  EXPECT_EQ(out->open, 0);
  ASSERT_FALSE(out->sent.empty());
  EXPECT_EQ(out->sent.back(), (Bytes{0xC3, 5}));

  // No choice reported (an emptied list): nothing stored, nothing sent.
  const size_t sent = out->sent.size();
  // Data -1 is what a combo reports when its list is empty. Each of the four must then neither
  // store nor send anything.
  for (int combo : {P::COMB_MIDI_GM, P::COMB_MIDI_OUT, P::COMB_MIDI_IN, P::COMB_AUDIO_GM}) {
    EmitEvent(CreateEvent(EVENT_GADGETACTION, P::ComboBox[combo], -1));
    harness::Pump();
  }
  EXPECT_EQ(Stored("MIDI", "MidiInstrument"), "5");
  EXPECT_EQ(Stored("MIDI", "MidiOutDevice"), "Synth A");
  EXPECT_EQ(Stored("MIDI", "MidiInDevice"), "Piano Keys");
  // The base file has no AudioInstrument, so it must still read empty.
  EXPECT_EQ(Stored("MIDI", "AudioInstrument"), "");
  EXPECT_EQ(out->sent.size(), sent);

  // The output channel offers nothing above 9, so no echo turns into the
  // drum click.
  for (int i = 0; i < 12; ++i) Step(P::SLID_TON_KAN, +1);
  // From channel 4, twelve steps would reach 16. The value stops at 9 in the file, in the global
  // and in the field.
  EXPECT_EQ(Stored("MIDI", "MidiKanal"), "9");
  EXPECT_EQ(MidiKanal, 9);
  EXPECT_EQ(GadgetText(P::TextField[P::SLID_TON_KAN]), "9");
  CloseSettings();
  SettingsFile("");
  // The case set SignalOut=1 and channel 4; reset both for the tests that follow.
  MidiKanal = TMusiker::MidiOutKanal = 1;
  SoundTyp::AudioViaMidi = 0;
}

// A sample replaced while it plays must stay alive as long as a channel holds it, and be freed
// once nothing does.
TEST_F(SettingsEventTest, ReloadedSamplesLeaveASoundingChannelItsSample) {
  Ports({}, {});
  SettingsFile("");
  OpenSettings();
  ASSERT_TRUE(SoundTyp::mmAudio[10]);
  // Start the current sample on a channel, so that channel shares ownership of it.
  Channel playing = CueSound(SoundTyp::mmAudio[10]);
  ResumeChannel(playing);
  std::weak_ptr<SoundData> old = SoundTyp::mmAudio[10];
  Choose(P::COMB_AUDIO_GM, 0);
  ASSERT_TRUE(SoundTyp::mmAudio[10]);
  EXPECT_NE(SoundTyp::mmAudio[10], old.lock());
  EXPECT_FALSE(old.expired());  // the channel still holds it
  // Drop the test's handle; after CloseAudio, nothing but the channels could have held the old
  // sample, so it must expire.
  playing.reset();
  CloseAudio();  // stops every channel
  EXPECT_TRUE(old.expired());
  // Samples made for the closed output stay silent: load them again.
  Choose(P::COMB_AUDIO_GM, 0);
  // Reloading after CloseAudio must give samples that can be cued again.
  EXPECT_TRUE(CueSound(SoundTyp::mmAudio[10]));
}

// BUT_LANG_1..4 stand for lengths 8, 4, 2 and 1, written with weights 1, 2, 4 and 2. For example,
// "8" plus boxes 2, 3 and 4 gives 8|4|4|2|2|2|2|1|1. The weights come from the box, not from the
// old list: "4|4|1|1" plus box 1 gives 8|4|4|1|1.
TEST_F(SettingsEventTest, NoteLengthBoxesStoreTheirWeightedList) {
  struct Case { const char* stored; std::vector<int> clicks; const char* result; std::vector<int> ticked; } cases[] = {
      {"4|2", {P::BUT_LANG_4}, "4|4|2|2|2|2|1|1", {P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_LANG_4}},
      {"4|2", {P::BUT_LANG_2}, "2|2|2|2", {P::BUT_LANG_3}},
      {"", {P::BUT_LANG_3}, "4|4", {P::BUT_LANG_2}},
      {"8", {P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_LANG_4}, "8|4|4|2|2|2|2|1|1",
       {P::BUT_LANG_1, P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_LANG_4}},
      {"4", {P::BUT_LANG_4, P::BUT_LANG_2}, "1|1", {P::BUT_LANG_4}},
      {"4|4|1|1", {P::BUT_LANG_1}, "8|4|4|1|1", {P::BUT_LANG_1, P::BUT_LANG_2, P::BUT_LANG_4}},
      // The last chosen length cannot be taken away: the box ticks again
      // and the file stays as it was.
      {"1|1", {P::BUT_LANG_4}, "1|1", {P::BUT_LANG_4}},
      {"8", {P::BUT_LANG_1}, "8", {P::BUT_LANG_1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Ports({}, {});
    SettingsFile(std::string("[Allgemein]\nUser=Ann\nNoteLang=") + c.stored + "\n");
    OpenSettings();
    // The file's bytes before any click. When the list must stay unchanged, the file must not even
    // be rewritten differently.
    const std::string bytes = SettingsBytes();
    for (int b : c.clicks) Click(b);
    EXPECT_EQ(Stored("Allgemein", "NoteLang"), Text(c.result));
    std::vector<int> ticked;
    for (int b = P::BUT_LANG_1; b <= P::BUT_LANG_4; ++b)
      if (ButtonState(P::Button[b])) ticked.push_back(b);
    EXPECT_EQ(ticked, c.ticked);
    if (Text(c.stored) == Text(c.result)) EXPECT_EQ(SettingsBytes(), bytes);
    CloseSettings();
  }
  SettingsFile("");
}

TEST_F(SettingsEventTest, AStoredTeacherNumberIsItselfOrUnsetNeverAnother) {
  Ports({}, {});
  // A 507-digit number, built from 1234567890 repeated and cut to length, far beyond nine digits.
  std::string lang;  // 507 digits
  while (lang.size() < 507) lang += "1234567890";
  lang.resize(507);
  struct Case {
    std::string stored;
    const char* shown;  // and written back by OK
  } cases[] = {
      {"123456789", "123456789"}, {"000000042", "42"}, {"4294967297", "0"}, {"1234567890", "0"},
      {lang, "0"},               {"+42", "42"},         {"-42", "0"},        {"-4294967297", "0"},
      {" 12a", "12"},            {"", "0"},
  };
  // Read path: up to nine digits are kept and leading zeros and a leading "+" dropped, while ten
  // or more digits, a sign "-" or no digits give 0. Leading blanks and trailing junk are skipped,
  // so " 12a" gives 12. OK writes back what the field shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsFile("[Allgemein]\nUser=Ann\nLehrer=" + c.stored + "\n");
    OpenSettings();
    EXPECT_EQ(GadgetText(P::TextField[P::LEHRER_ID_TEXT]), Text(c.shown));
    Click(P::BUT_OK);
    // Reload from disk, so the check sees what OK wrote and not only what is held in memory.
    IniClass::UpdateIniFile(SettingsPath());
    EXPECT_EQ(Stored("Allgemein", "Lehrer"), Text(c.shown));
  }

  // Typed or pasted, the field holds at most nine digits.
  SettingsFile("[Allgemein]\nUser=Ann\n");
  OpenSettings();
  Page(1);
  Gadget field = P::TextField[P::LEHRER_ID_TEXT];
  SetGadgetText(field, "");
  ActivateGadget(field);
  // Eleven digits typed, only the first nine kept; pasting 14 digits below also keeps nine.
  QTest::keyClicks(GadgetWidget(field), "12345678901");
  EXPECT_EQ(GadgetText(field), "123456789");
  SetGadgetText(field, "98765432109876");  // as pasted
  EXPECT_EQ(GadgetText(field), "987654321");
  Click(P::BUT_OK);
  EXPECT_EQ(Stored("Allgemein", "Lehrer"), "987654321");
  SettingsFile("");
}

TEST_F(SettingsEventTest, ANumberTypedIntoTheFieldShowingZeroIsThatNumber) {
  // With no number set the field shows "0"; wherever the teacher clicks
  // into it, the digits typed are the number, all nine of them.
  Ports({}, {});
  // The "0" shown for an unset number is replaced, not extended, whether the cursor goes to End or
  // Home. A real stored number is edited in place: 5 with 12 typed at End gives 512, at Home 125.
  struct Case {
    const char* stored;
    Qt::Key cursor;  // where the cursor goes before typing
    const char* typed;
    const char* result;
  } cases[] = {
      {"", Qt::Key_End, "123456789", "123456789"},   {"", Qt::Key_Home, "123456789", "123456789"},
      {"0", Qt::Key_End, "42", "42"},                {"", Qt::Key_End, "0", "0"},
      {"", Qt::Key_End, "007", "7"},                 {"5", Qt::Key_End, "12", "512"},
      {"5", Qt::Key_Home, "12", "125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " " + c.typed);
    // An empty stored value writes no Lehrer line at all, leaving the number unset.
    SettingsFile(std::string("[Allgemein]\nUser=Ann\n") + (*c.stored ? std::string("Lehrer=") + c.stored + "\n" : ""));
    OpenSettings();
    Page(1);
    Gadget field = P::TextField[P::LEHRER_ID_TEXT];
    ActivateGadget(field);
    QTest::keyClick(GadgetWidget(field), c.cursor);
    QTest::keyClicks(GadgetWidget(field), c.typed);
    Click(P::BUT_OK);
    IniClass::UpdateIniFile(SettingsPath());
    // Leading zeros typed count for nothing: "007" becomes 7.
    EXPECT_EQ(LehrerNummer(), Text(c.result).ToInt());
  }
  SettingsFile("");
}

TEST_F(SettingsEventTest, TheTeacherNumberReachesTheFileAsDigitsOnly) {
  Ports({}, {});
  SettingsFile("[Allgemein]\nUser=Ann\nLehrer=5\n[MIDI]\nSignalOut=0\n");
  OpenSettings();
  Page(1);
  Gadget field = P::TextField[P::LEHRER_ID_TEXT];
  EXPECT_EQ(GadgetText(field), "5");
  ActivateGadget(field);
  QTest::keyClick(GadgetWidget(field), Qt::Key_Backspace);
  // Backspace clears the 5, and of "12[3=a ]" only the digits land in the field.
  QTest::keyClicks(GadgetWidget(field), "12[3=a ]");
  EXPECT_EQ(GadgetText(field), "123");

  // Closed by its close box, the window keeps what was typed out of the file.
  CloseSettings();
  EXPECT_EQ(Stored("Allgemein", "Lehrer"), "5");

  // Pasted text loses every non-digit, so brackets, "=" and newlines cannot add a section or key
  // to the file. No digit at all stores 0. Leading zeros survive on this path: " 0042 " is stored
  // as 0042.
  struct Case { const char* field; const char* stored; } cases[] = {
      {"12[3", "123"}, {"4=5\n6]", "456"}, {"", "0"}, {"[Allgemein]", "0"}, {" 0042 ", "0042"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    OpenSettings();
    SetGadgetText(P::TextField[P::LEHRER_ID_TEXT], c.field);  // as pasted
    Click(P::BUT_OK);
    EXPECT_FALSE(Shown(P::Window));
    EXPECT_TRUE(harness::Enabled(MDI::Window));
    // Read back from the disk: every other key stays where it was.
    IniClass::UpdateIniFile(SettingsPath());
    EXPECT_EQ(Stored("Allgemein", "Lehrer"), Text(c.stored));
    EXPECT_EQ(Stored("Allgemein", "User"), "Ann");
    EXPECT_EQ(Stored("MIDI", "SignalOut"), "0");
    // Writing and reloading another key shows the file still parses after the teacher number was
    // written.
    IniClass::Schreiben("", "Allgemein", "NotenNamen", "0");
    IniClass::UpdateIniFile(SettingsPath());
    EXPECT_EQ(Stored("Allgemein", "NotenNamen"), "0");
  }
  SettingsFile("");
}

TEST_F(SettingsEventTest, OnlyThePageButtonsChooseAPage) {
  Ports({}, {"Piano Keys"});
  SettingsFile("");
  OpenSettings();
  // Each opening shows the general page alone.
  EXPECT_EQ(ShownPages(), std::vector<int>{0});
  for (int page : {3, 1, 2, 0, 2}) {
    Page(page);
    EXPECT_EQ(ShownPages(), std::vector<int>{page});
  }
  // The input page starts with the light red.
  EXPECT_EQ(P::AmpelZustand, 0);
  EXPECT_EQ(P::Panel[P::PAN_AMPEL]->pixmap, P::Ampelbild[0]);

  // Separators, and whatever else the tool bar's data might say.
  Page(5);
  // Neither Page(5) nor any of these tool bar values switches pages. The input page from the last
  // Page(2) stays the only one shown, and the window stays open.
  for (int data : {4, 9, -1, 99, 10, 29}) {
    EmitEvent(CreateEvent(EVENT_GADGETACTION, P::ToolBar, data));
    harness::Pump();
  }
  EXPECT_EQ(ShownPages(), std::vector<int>{2});
  EXPECT_TRUE(SettingsOpen());

  // Leaving the input page drops the messages waiting for the test.
  MIDI::InMessages.push_back(std::make_shared<MidiMessageTyp>());
  Page(1);
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);

  // Every opening starts on the general page.
  Page(3);
  CloseSettings();
  OpenSettings();
  EXPECT_EQ(ShownPages(), std::vector<int>{0});
}

// Reopening must release every gadget of the old window, not just hide it. The top-level count
// proves no second window stays behind.
TEST_F(SettingsEventTest, ASecondOpeningFreesTheWindowOfTheFirst) {
  Ports(kOuts, kIns);
  SettingsFile(kBase);
  OpenSettings();
  std::weak_ptr<GadgetData> firstWindow = P::Window, firstCombo = P::ComboBox[P::COMB_MIDI_GM],
                            firstRadio = P::Button[P::BUT_OUT_MIDI];
  const size_t windows = TopGadgets().size();
  CloseSettings();
  OpenSettings();
  EXPECT_TRUE(firstWindow.expired());
  EXPECT_TRUE(firstCombo.expired());
  EXPECT_TRUE(firstRadio.expired());
  EXPECT_EQ(TopGadgets().size(), windows);
  ASSERT_TRUE(SettingsOpen());
  // The new window is the one that works.
  Click(P::BUT_OUT_MIDI);
  EXPECT_EQ(Stored("MIDI", "SignalOut"), "1");
  CloseSettings();
  SettingsFile("");
  SoundTyp::AudioViaMidi = 0;
}

// With no output port listed, the MIDI radio is disabled, a click on it stores nothing, and the
// audio radio stays ticked.
TEST_F(SettingsEventTest, WithoutAnOutputPortTheMidiOutputCannotBeChosen) {
  Ports({}, kIns);
  SettingsFile("[MIDI]\nSignalOut=0\n");
  OpenSettings();
  Page(3);
  EXPECT_FALSE(Enabled(P::Button[P::BUT_OUT_MIDI]));
  Click(P::BUT_OUT_MIDI);
  EXPECT_EQ(Stored("MIDI", "SignalOut"), "0");
  EXPECT_EQ(ButtonState(P::Button[P::BUT_OUT_AUDIO]), 1);
  CloseSettings();
  // The menu command that follows takes the output from the settings.
  EXPECT_EQ(SoundTyp::AudioViaMidi, 0);
  SettingsFile("");
}
