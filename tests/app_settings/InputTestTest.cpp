// The MIDI input test of the settings window: the traffic light and the
// last received note, one message per tick, from the program's own input.
#include "SettingsFixture.h"

using namespace settings_test;

using InputTestTest = SettingsTest;

TEST_F(InputTestTest, TheLightFollowsTheMessagesOfTheInput) {
  Ports({}, {"Piano Keys"});
  SettingsFile("[MIDI]\nMidiInDevice=Piano Keys\nSignalIn=1\n");
  OpenSettings();
  Page(2);
  const Text nothing = GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]);
  EXPECT_EQ(nothing, "Channel=?   Note=?   Velo=?");

  // message in, light after it, what the last-note line shows
  struct Step { Bytes message; int light; const char* shown; } steps[] = {
      {{0xF8}, 1, nullptr},                         // any message: MIDI is alive
      {{0x90, 60, 1}, 1, nullptr},                  // a key barely touched is no note
      {{0xB0, 64, 127}, 1, nullptr},                // a pedal
      {{0x99, 36, 64}, 2, " C= 10   N= 36   V= 64"},
      {{0x89, 36, 0}, 2, " C= 10   N= 36   V= 64"},  // the light never steps back
      {{0x90, 72, 0}, 2, " C= 10   N= 36   V= 64"},  // a key let go
      {{0x90, 61, 2}, 2, " C= 1   N= 61   V= 2"},
  };
  for (const Step& s : steps) {
    in->incoming.push_back(s.message);
    harness::Tick();
    EXPECT_EQ(P::AmpelZustand, s.light) << int(s.message[0]);
    EXPECT_EQ(P::Panel[P::PAN_AMPEL]->pixmap, P::Ampelbild[s.light]) << int(s.message[0]);
    EXPECT_EQ(GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]), s.shown ? Text(s.shown) : nothing) << int(s.message[0]);
  }
  EXPECT_EQ(in->open, 0);

  // One message per tick: three waiting take three ticks.
  MIDI::InMessages.clear();
  for (int note : {50, 51, 52}) {
    auto m = std::make_shared<MidiMessageTyp>();
    m->Typ = 9;
    m->Note = note;
    m->Volume = 90;
    MIDI::InMessages.push_back(m);
  }
  harness::Tick();
  EXPECT_EQ(GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 1   N= 50   V= 90");
  EXPECT_EQ(MIDI::IsAnyMessage(), 2);
  harness::Ticks(2);
  EXPECT_EQ(GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 1   N= 52   V= 90");

  // Choosing the MIDI input sets the light back without a new picture;
  // the next message shows it.
  Click(P::BUT_IN_MIDI);
  EXPECT_EQ(P::AmpelZustand, 0);
  EXPECT_EQ(P::Panel[P::PAN_AMPEL]->pixmap, P::Ampelbild[2]);
  in->incoming.push_back({0xFE});
  harness::Tick();
  EXPECT_EQ(P::AmpelZustand, 1);
  EXPECT_EQ(P::Panel[P::PAN_AMPEL]->pixmap, P::Ampelbild[1]);

  // The input page chosen again starts red.
  Page(0);
  Page(2);
  EXPECT_EQ(P::AmpelZustand, 0);
  EXPECT_EQ(P::Panel[P::PAN_AMPEL]->pixmap, P::Ampelbild[0]);
  harness::Tick();  // nothing waiting: nothing changes
  EXPECT_EQ(P::AmpelZustand, 0);
  CloseSettings();

  // With the window closed the test display is left alone.
  in->incoming.push_back({0x90, 40, 100});
  harness::Tick();
  EXPECT_EQ(P::AmpelZustand, 0);
  SettingsFile("");
}

TEST_F(InputTestTest, ThePicturesAreTheThreeLamps) {
  Ports({}, {});
  SettingsFile("");
  OpenSettings();
  for (const Pixmap& p : P::Ampelbild) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pixmap.width(), 40);
    EXPECT_EQ(p->pixmap.height(), 100);
  }
  // Red lights the top lamp, yellow the middle one, green the bottom one:
  // the lit lamp is the brightest of the three.
  for (int state = 0; state < 3; ++state) {
    QImage image = P::Ampelbild[state]->pixmap.toImage();
    int brightest = -1, best = -1;
    for (int lamp = 0; lamp < 3; ++lamp) {
      QColor c = image.pixelColor(20, 17 + lamp * 33);
      int v = c.red() + c.green() + c.blue();
      if (v > best) best = v, brightest = lamp;
    }
    EXPECT_EQ(brightest, state) << state;
  }
  SettingsFile("");
}
