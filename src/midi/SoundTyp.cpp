#include "midi/SoundTyp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "midi/MIDI.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

std::list<std::shared_ptr<SoundTyp>> SoundTyp::SoundListe;
int SoundTyp::StartZeit = 0;
int SoundTyp::AudioViaMidi = 0;
std::array<Sound, 99> SoundTyp::mmAudio;
int SoundTyp::SoundNrOffset = 0;
int SoundTyp::SoundRamStart = 0;
int SoundTyp::DrumRamStart = 0;
int SoundTyp::DrumRamEnd = 0;
int SoundTyp::DrumNrOffset = 0;
int SoundTyp::AnzahlSounds = 0;
std::function<int()> SoundTyp::Clock = [] { return MilliSecs(); };

namespace {

// Clock arithmetic wraps like the clock itself, so that due times are
// compared by their difference and a clock far from zero changes nothing.
int Plus(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
bool IsDue(int due, int now) {
  return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(due)) > 0;
}

void Append(int zeit, int ton, int kanal, int volume, int lang, int message, const Channel& channel,
            float vol2, bool viaMidi) {
  auto e = std::make_shared<SoundTyp>();
  e->Zeit = zeit;
  e->Ton = ton;
  e->Kanal = kanal;
  e->Volume = volume;
  e->Lang = lang;
  e->Message = message;
  e->Channel = channel;
  e->Vol2 = vol2;
  e->ViaMidi = viaMidi;
  SoundTyp::SoundListe.push_back(std::move(e));
  Print(Text(lang < 1 ? "FUNCTION ADD 0-lang N=" : "FUNCTION ADDSOUND N=") + Text::FromInt(ton) +
        "   C=" + Text::FromInt(kanal) + "   T=" + Text::FromInt(zeit) + " " +
        Text::FromInt(SoundTyp::Clock()));
}

constexpr int kFadeSteps = 21;

}  // namespace

int SoundTyp::AddSound(int zeit, int ton, int kanal, int volume, int lang, int message,
                       const ::Channel& channel, float vol2) {
  Append(zeit, ton, kanal, volume, lang, message, channel, vol2, AudioViaMidi == 1);
  return 0;
}

int AddPlainSound(int zeit, int ton, int kanal, int volume, int lang, int message) {
  return SoundTyp::AddSound(zeit, ton, kanal, volume, lang, message, nullptr, 1.0f);
}

int SoundTyp::CheckListe() {
  // The walk steps on before it plays an entry, so entries appended by a
  // played entry are reached unless that entry was the last of the list.
  auto it = SoundListe.begin();
  while (it != SoundListe.end()) {
    auto current = it++;
    std::shared_ptr<SoundTyp> e = *current;
    if (!IsDue(Plus(StartZeit, e->Zeit), Clock())) continue;
    e->WorkOne();
    SoundListe.erase(current);
  }
  // Once every sample has sounded to its end, the output rests until the
  // next one.
  SettleAudio();
  return 0;
}

namespace {

// MIDI notes with a note-off still to come, per channel and key. Two
// notes of one key overlap (the countdown's beeps last longer than their
// spacing), and a device has only one such note: the earlier note's off
// would cut the later note short. Only the last note-off is sent.
std::map<std::pair<int, int>, int> g_klingend;

}  // namespace

int SoundTyp::WorkOne() {
  if (Ton <= 0) return 0;
  if (ViaMidi) {
    int& klingend = g_klingend[{Kanal, Ton}];
    if (Volume > 0 && Lang > 0) ++klingend;
    if (Volume == 0 && klingend > 1) {
      --klingend;
      return 0;
    }
    if (Volume == 0) klingend = 0;
    MIDI::SendNote(Kanal, Ton, Volume);
    if (Lang > 0) Append(Plus(Zeit, Lang), Ton, Kanal, 0, 0, 0, nullptr, 1.0f, true);
    return 0;
  }
  SpielKlang();
  if (Lang > 0) {
    for (int i = 0; i < kFadeSteps; ++i) {
      const int at = Plus(Zeit, 2 * (Lang / 3) + i * Lang / 60);
      const float volume = static_cast<float>(std::pow(0.9, i) * Volume / 127.0);
      Append(at, Ton, Kanal, 0, 0, 0, Channel, volume, false);
    }
  }
  return 0;
}

int SoundTyp::KlangSlot() const {
  int slot;
  if (Kanal == MIDI::DRUM_CHANNEL) {
    slot = std::max(std::min(Ton - DrumNrOffset, DrumRamEnd), DrumRamStart);
  } else {
    slot = std::max(std::min(Ton - SoundNrOffset, DrumRamStart - 1), SoundRamStart);
  }
  return std::clamp(slot, 0, static_cast<int>(mmAudio.size()) - 1);
}

int SoundTyp::SpielKlang() {
  if (Volume > 0) {
    Channel = CueSound(mmAudio[KlangSlot()]);
    SetChannelVolume(Channel, Volume / 127.0f);
    ResumeChannel(Channel);
  } else if (Channel) {
    SetChannelVolume(Channel, Vol2);
  }
  return 0;
}

int SoundTyp::ResetListe(int zeitBasis, int all) {
  for (auto it = SoundListe.begin(); it != SoundListe.end();) {
    const SoundTyp& e = **it;
    if (all != 1 && e.Lang <= 0) {
      ++it;
      continue;
    }
    if (e.ViaMidi && e.Ton > 0 && e.Volume == 0) MIDI::SendNote(e.Kanal, e.Ton, 0);
    it = SoundListe.erase(it);
  }
  if (all == 1) g_klingend.clear();
  StartZeit = zeitBasis;
  return 0;
}

int SoundTyp::StartUp() {
  AudioViaMidi = IniClass::Value("", "MIDI", "SignalOut");
  if (AudioViaMidi == 1) {
    MIDI::StartUp();
    Print("midi");
    MIDI::SendProgrammChange(IniClass::Value("", "MIDI", "MidiKanal"),
                             IniClass::Value("", "MIDI", "MidiInstrument"));
  }
  return 0;
}

int SoundTyp::Shutdown() {
  ResetListe(0, 1);
  MIDI::Close();
  return 0;
}
