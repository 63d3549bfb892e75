// A teacher builds a lesson through the assistant's real window: menu
// command, clicks on the canvas, the keyboard pages, the slider, the name
// fields, the save; with pictures of the steps a user sees.
#include <gtest/gtest.h>

#include "AssiTestUtil.h"
#include "exercise/RunState.h"
#include "platform/locale/Locale.h"

using namespace assitest;

namespace {

void Bild(const std::string& name) {
  harness::Ticks(100);  // past the fades of the text before and of this one
  harness::Screenshot(name, LA::Window);
}

TEST(AssiSzenario, ATeacherBuildsATwoHandLessonInDMajor) {
  OhneMyLesson();
  Oeffne();
  ASSERT_EQ(AktivesFenster(), LA::Window);
  EXPECT_FALSE(harness::Enabled(MDI::Window));
  EXPECT_FALSE(harness::Enabled(MDI::Menus[MDI::MENU_OPEN]));
  Bild("assistant-0-start");

  Weiter();
  KlickZeile(5);  // D major
  EXPECT_EQ(AssiTonart, 2);
  Bild("assistant-1-key");
  Weiter();
  KlickZeile(10);  // naturals too
  Bild("assistant-2-accidentals");
  Weiter();
  KlickZeile(10);  // both staves
  Weiter();

  ASSERT_EQ(AssiSchritt, 10);
  KlickTasten({26, 28, 30, 31, 33});  // D E F# G A below middle C
  Bild("assistant-10-bass-keys");
  Weiter();
  ASSERT_EQ(AssiSchritt, 11);  // D's sharps
  KlickTasten({25});           // C sharp
  Weiter();
  ASSERT_EQ(AssiSchritt, 14);
  KlickTasten({12, 14, 16, 17, 18, 19, 21, 23, 24});
  Bild("assistant-14-treble-keys");
  Weiter();
  ASSERT_EQ(AssiSchritt, 15);
  Weiter();
  ASSERT_EQ(AssiSchritt, 20);
  EXPECT_EQ(AssiNotenText, Text("144|146|149|153|155|158|22|25|28|31|32|34|37|40|43|"));
  Bild("assistant-20-summary");
  Weiter();

  ASSERT_EQ(AssiSchritt, 22);
  KlickZeile(9);  // a fourth: five semitones
  Bild("assistant-22-interval");
  Weiter();
  SetSliderValue(LA::Scroller, 120);
  harness::Action(LA::Scroller);
  Bild("assistant-23-time");
  Weiter();
  Weiter();
  Weiter();
  ASSERT_EQ(AssiSchritt, 26);
  KlickZeile(7);  // both hands
  Weiter();
  KlickZeile(13);  // experts
  Weiter();
  ASSERT_EQ(AssiSchritt, 31);
  SetGadgetText(LA::NameBox, "Scales [D]");
  SetGadgetText(LA::TextBox, "Both hands in D.\nSlowly = well");
  Bild("assistant-31-name");
  Weiter();
  ASSERT_EQ(AssiSchritt, 38);
  Weiter();
  ASSERT_EQ(AssiSchritt, 40);
  Bild("assistant-40-ready");
  Zurueck();  // Back cannot lead over the save again
  ASSERT_EQ(AssiSchritt, 40);
  Weiter();

  EXPECT_FALSE(Sichtbar(LA::Window));
  EXPECT_EQ(ActiveGadget(), MDI::Canvas);
  const std::string file = harness::Slurp(MyLessonDatei().Utf8());
  EXPECT_EQ(file, "[Lesen 1]\nName=Scales D\nNoten=144|146|149|153|155|158|22|25|28|31|32|34|37|40|43\nTonart=2\n"
                  "Oktave=0\nSystem=3\nIntervall=5\nMaxRichtig=30\nMaxFalsch=10\nSpielZeit=120\nLevel=5\n"
                  "ZweiHand=1\nBeschreibung=Both hands in D. Slowly  well\n-=" +
                      std::string(53, '*') + "\n");
}

}  // namespace

namespace {

TEST(AssiSzenario, ManyNotesOnBothStaffsShowAsTwoGrandStaffs) {
  Oeffne();
  AssiTonart = 3;
  AssiNoten.fill(0);
  for (int c = 22; c < 70; ++c) AssiNoten[c] = 1;
  for (int c = 122; c < 162; ++c) AssiNoten[c] = 1;
  AssiSchritt = 20;
  ZeigeAssiSchritt();
  ASSERT_TRUE(LA::WahlNoten_B);
  Bild("assistant-20-two-staffs");
  SchliesseFenster();
}

}  // namespace
