// Choosing the interface language in the settings window: stored at once,
// every window and menu relabelled, and a run going on started again.
#include "SettingsFixture.h"
#include "app/AppState.h"
#include "app/InfoFenster.h"
#include "exercise/RunState.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"

using namespace settings_test;

using LanguageSwitchTest = SettingsTest;

TEST_F(LanguageSwitchTest, TheChosenLanguageRelabelsEverything) {
  Ports({}, {});
  SettingsFile("");
  OpenSettings();
  const Text title = GadgetText(MDI::Window);
  struct Case {
    int item;
    const char* stored;
    int sprache;
    const char* menu;
    const char* box;
    // The information viewer, built once at start-up and hidden.
    const char* viewer;
    const char* back;
    const char* forward;
  } cases[] = {
      {1, "1", 1, "Einstellungen", "Tastenton an", "Informationen", "Zurück", "Vor"},
      {0, "0", 0, "Settings", "Key sound on", "Information", "Back", "Forward"},
      {1, "1", 1, "Einstellungen", "Tastenton an", "Informationen", "Zurück", "Vor"},
      // Czech cannot be chosen; should its item report, English it is.
      {2, "0", 0, "Settings", "Key sound on", "Information", "Back", "Forward"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(P::COMB_SPRACHE, c.item);
    EXPECT_EQ(Stored("Allgemein", "Sprache"), Text(c.stored));
    EXPECT_EQ(SpracheNr, c.sprache);
    EXPECT_EQ(LocalizationLanguage(), Sprachen[c.sprache]);
    EXPECT_EQ(GadgetText(MDI::Menus[MDI::MENU_PARA]), Text(c.menu));
    EXPECT_EQ(GadgetText(P::Window), Text(c.menu));
    EXPECT_EQ(GadgetText(P::Button[P::BUT_TONAN]), Text(c.box));
    EXPECT_EQ(GadgetText(InfoFenster::Window), Text(c.viewer));
    EXPECT_EQ(GadgetText(InfoFenster::Button[InfoFenster::BUT_BACK]), Text(c.back));
    EXPECT_EQ(GadgetText(InfoFenster::Button[InfoFenster::BUT_FORWARD]), Text(c.forward));
    EXPECT_EQ(GadgetText(InfoFenster::Button[InfoFenster::BUT_OK]), Text("OK"));
    EXPECT_EQ(GadgetText(MDI::Window), title);
    EXPECT_TRUE(SettingsOpen());
  }
  // No choice reported, or one the list does not hold: nothing changes.
  for (int data : {-1, 3, 8, 200}) {
    EmitEvent(CreateEvent(EVENT_GADGETACTION, P::ComboBox[P::COMB_SPRACHE], data));
    harness::Pump();
  }
  EXPECT_EQ(LocalizationLanguage(), Sprachen[0]);
  EXPECT_EQ(SpracheNr, 0);
  EXPECT_EQ(Stored("Allgemein", "Sprache"), "0");
  SettingsFile("");
}

TEST_F(LanguageSwitchTest, ARunGoingOnStartsAgainInTheNewLanguage) {
  Ports({}, {});
  struct Case { int menu; int methode; int eingabe; bool restarted; } cases[] = {
      {0, 0, 0, false},
      {MDI::MENU_SINGLE, 1, 5, true},
      {MDI::MENU_FLOATING, 2, 1, true},
      {MDI::MENU_WORDS, 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.methode);
    SettingsFile("");
    harness::Stopp();
    if (c.menu) harness::Menu(c.menu);
    harness::Ticks(3);
    OpenSettings();
    ASSERT_EQ(Methode, c.methode);
    // What a run changes as it goes, and what a restart resets.
    ZaehlerRichtig = 7;
    Eingabe = 9;
    if (c.methode == 4) {
      Arbeitsschritt = 1;
      Worte::LektionsListe.clear();
    }
    Choose(P::COMB_SPRACHE, 1);
    EXPECT_EQ(ZaehlerRichtig, c.restarted ? 0 : 7);
    EXPECT_EQ(Eingabe, c.eingabe);
    EXPECT_EQ(Methode, c.methode);
    if (c.methode == 4) {
      EXPECT_EQ(Arbeitsschritt, 2);
      EXPECT_FALSE(Worte::LektionsListe.empty());
    }
    EXPECT_EQ(Zaehlertexte[1], c.restarted ? Text("Richtig") : Zaehlertexte[1]);
    Choose(P::COMB_SPRACHE, 0);
    CloseSettings();
  }
  harness::Stopp();
  SettingsFile("");
}
