/*
 * Fills the exercise's hooks with calls into MIDI input, the sound module, the info window and the
 * method menu.
 */
#include "app/Verbindungen.h"

#include "app/AppState.h"
#include "app/InfoFenster.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "midi/MIDI.h"
#include "midi/SoundTyp.h"
#include "midi/TMusiker.h"

void VerbindeTeile() {
  NaechsteMidiNachricht = [](int kind) { return MIDI::GetNextMessage(kind); };
  PlayCountdownPhrase = [] { TMusiker::PlayCountdown(); };
  ShowEvaluationPage = [] { InfoFenster::ShowAs(3, ""); };
  // Answers sound for half a second at velocity 80 on the output channel.
  EchoMidiNote = [](int midi) { SoundTyp::AddSound(SoundTyp::Clock(), midi, MidiKanal, 80, 500, 0, nullptr, 1.0f); };
  MethodenMenueAnpassen = [](bool zweiHand) {
    if (!MDI::Menus[MDI::MENU_WORDS]) return;  // before the main window exists
    // With two hands the words method is greyed out and the floating method is checked in its
    // place, so that no unusable method stays chosen.
    if (zweiHand) {
      DisableMenu(MDI::Menus[MDI::MENU_WORDS]);
      MDI::CheckMethode(MDI::MENU_FLOATING);
    } else {
      EnableMenu(MDI::Menus[MDI::MENU_WORDS]);
    }
  };
}
