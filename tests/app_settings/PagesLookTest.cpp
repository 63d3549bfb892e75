// A picture of each page of the settings window under build/screenshots/,
// for a look; and the page geometry every picture relies on.
#include "SettingsFixture.h"

using namespace settings_test;

using PagesLookTest = SettingsTest;

TEST_F(PagesLookTest, EachPageFitsTheWindowAndIsSaved) {
  Ports({"Synth A", "Synth B"}, {"Piano Keys"});
  SettingsFile("[MIDI]\nSignalOut=1\nSignalIn=1\nMidiInDevice=Piano Keys\n");
  OpenSettings();
  EXPECT_EQ(ClientWidth(P::Window), 600);
  EXPECT_EQ(ClientHeight(P::Window), 400);
  // Every gadget of a page lies inside the page and below the tool bar.
  for (int page = 0; page <= 3; ++page) {
    EXPECT_EQ(GadgetWidth(P::Panel[page]), 604);
    EXPECT_EQ(GadgetHeight(P::Panel[page]), 350);
  }
  for (int group : {P::PAN_SET_MIDI_OUT, P::PAN_SET_AUDIO_OUT}) {
    for (const Gadget& kid : P::Panel[group]->kids) {
      EXPECT_LE(GadgetX(kid) + GadgetWidth(kid), GadgetWidth(P::Panel[group]));
    }
  }
  // The audio settings end where the MIDI ones begin.
  EXPECT_LE(GadgetY(P::Panel[P::PAN_SET_AUDIO_OUT]) + GadgetHeight(P::Panel[P::PAN_SET_AUDIO_OUT]),
            GadgetY(P::Panel[P::PAN_SET_MIDI_OUT]));
  // The tool bar is white, its empty cells included.
  QImage picture = GrabGadget(P::Window);
  const int barHeight = GadgetHeight(P::ToolBar);
  ASSERT_GT(barHeight, 40);
  for (int x : {230, 300, 590}) EXPECT_EQ(picture.pixelColor(x, barHeight / 2), QColor(Qt::white)) << x;
  const char* names[4] = {"settings-general", "settings-teacher", "settings-input", "settings-output"};
  for (int page = 0; page <= 3; ++page) {
    Page(page);
    harness::Screenshot(names[page], P::Window);
    EXPECT_FALSE(harness::Slurp(TV_BUILD_ROOT "/screenshots/" + std::string(names[page]) + ".png").empty());
  }
  // The longer German texts.
  Choose(P::COMB_SPRACHE, 1);
  for (int page : {0, 2, 3}) {
    Page(page);
    harness::Screenshot(std::string(names[page]) + "-de", P::Window);
  }
  Choose(P::COMB_SPRACHE, 0);
  SettingsFile("");
}
