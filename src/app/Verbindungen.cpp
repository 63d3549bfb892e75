#include "app/Verbindungen.h"

#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "midi/MIDI.h"
#include "midi/TMusiker.h"

void VerbindeTeile() {
  NaechsteMidiNachricht = [](int kind) { return MIDI::GetNextMessage(kind); };
  PlayCountdownPhrase = [] { TMusiker::PlayCountdown(); };
  MethodenMenueAnpassen = [](bool zweiHand) {
    if (!MDI::Menus[MDI::MENU_WORDS]) return;  // before the main window exists
    if (zweiHand) {
      DisableMenu(MDI::Menus[MDI::MENU_WORDS]);
      MDI::UmCheck({MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_DICTATION, MDI::MENU_WORDS}, MDI::MENU_FLOATING);
    } else {
      EnableMenu(MDI::Menus[MDI::MENU_WORDS]);
    }
  };
}
