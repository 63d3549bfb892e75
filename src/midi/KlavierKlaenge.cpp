#include "midi/SoundTyp.h"
#include "platform/stream/Stream.h"

int LadeKlavierKlaenge(const Text& datenPfad, const Text& benutzerPfad, const Text& prefix,
                       int first) {
  SoundTyp::SoundNrOffset = 24;
  SoundTyp::AnzahlSounds = 65;
  SoundTyp::SoundRamStart = 0;
  SoundTyp::DrumRamStart = 65;
  SoundTyp::DrumNrOffset = 99;
  const Text folder = benutzerPfad + "tempSounds";
  if (FileType(folder) != FileKind::Dir) CreateDir(folder);
  const Text temp = folder + "/temp.ogg";
  for (int j = 0; j <= SoundTyp::AnzahlSounds; ++j) {
    // A sample that cannot be copied stays silent rather than taking the
    // previous one's sound left in the temporary file.
    const bool copied = CopyFile(datenPfad + prefix + Text::FromInt(first + j) + ".ogg", temp);
    SoundTyp::mmAudio[j] = copied ? LoadSound(temp, 0) : nullptr;
  }
  return 0;
}
