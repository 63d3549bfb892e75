#include <vector>

#include "midi/SoundTyp.h"

int LadeKlavierKlaenge(const Text& datenPfad, const Text& prefix, int first) {
  SoundTyp::SoundNrOffset = 24;
  SoundTyp::AnzahlSounds = 65;
  SoundTyp::SoundRamStart = 0;
  SoundTyp::DrumRamStart = 65;
  SoundTyp::DrumNrOffset = 99;
  std::vector<Text> urls;
  for (int j = 0; j <= SoundTyp::AnzahlSounds; ++j) urls.push_back(datenPfad + prefix + Text::FromInt(first + j) + ".ogg");
  // Decoded side by side; a file that is missing or broken leaves its slot silent.
  const std::vector<Sound> sounds = LoadSounds(urls);
  for (size_t j = 0; j < sounds.size(); ++j) SoundTyp::mmAudio[j] = sounds[j];
  return 0;
}
