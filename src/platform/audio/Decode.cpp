/*
 * Decodes a whole Ogg Vorbis stream into interleaved 16-bit PCM with libvorbisfile, which reads
 * the program's Stream through four callbacks. ov_clear ends the file and closes the stream
 * through CloseCallback.
 */
#include "platform/audio/Decode.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace {
Stream* AsStream(void* source) { return static_cast<Stream*>(source); }

size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
  // libvorbisfile reads with an item size of 1, so the byte count passes through unchanged. The
  // early return keeps a size of 0 from dividing by zero.
  if (size == 0) return 0;
  return AsStream(source)->Read(buffer, size * count) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
  Stream* s = AsStream(source);
  // With SEEK_CUR the offset counts from Pos, with SEEK_END from Size, and otherwise from 0. A
  // target outside 0..Size is refused before Seek is called.
  int64_t base = whence == SEEK_CUR ? s->Pos() : whence == SEEK_END ? s->Size() : 0;
  int64_t target = base + offset;
  if (target < 0 || target > s->Size()) return -1;
  return s->Seek(target) ? 0 : -1;
}

long TellCallback(void* source) { return static_cast<long>(AsStream(source)->Pos()); }

int CloseCallback(void* source) { return AsStream(source)->Close() ? 0 : EOF; }
}  // namespace

std::optional<Pcm> DecodeVorbis(const StreamRef& stream) {
  if (!stream) return std::nullopt;
  const ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
  OggVorbis_File file;
  if (ov_open_callbacks(stream.get(), &file, nullptr, 0, callbacks) != 0) return std::nullopt;

  Pcm pcm;
  const vorbis_info* info = ov_info(&file, -1);
  if (info) {
    pcm.channels = info->channels;
    pcm.rate = static_cast<int>(info->rate);
  }
  // Only mono or stereo with a positive rate is decoded, the two layouts MakeSound turns into
  // AL_FORMAT_MONO16 or AL_FORMAT_STEREO16.
  bool ok = (pcm.channels == 1 || pcm.channels == 2) && pcm.rate > 0;
  if (ok) {
    ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) pcm.samples.reserve(static_cast<size_t>(total) * pcm.channels);
    char buffer[8192];
    int section = 0;
    for (;;) {
      // Asks for little-endian (0), 16-bit (2), signed (1) samples. The result is a byte count, so
      // got / 2 samples are appended.
      long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: skip it and go on
      if (got <= 0) {
        ok = got == 0;
        break;
      }
      const vorbis_info* now = ov_info(&file, section);
      if (!now || now->channels != pcm.channels) {
        ok = false;  // a chained stream that changes its layout
        break;
      }
      const int16_t* frames = reinterpret_cast<const int16_t*>(buffer);
      pcm.samples.insert(pcm.samples.end(), frames, frames + got / 2);
    }
  }
  ov_clear(&file);
  if (!ok || pcm.samples.empty()) return std::nullopt;
  return pcm;
}
