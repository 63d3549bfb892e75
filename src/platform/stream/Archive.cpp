/*
 * Serves entries of ZIP archives held in memory, registered under upper-cased names. Each read
 * gives minizip a set of callbacks that walk the registered bytes through a per-open cursor. The
 * entry's declared size is checked for plausibility, the entry is read in pieces up to that size,
 * and the result is kept only if closing the entry succeeds.
 */
#include "platform/stream/Archive.h"

#include <minizip/unzip.h>

#include <cstring>
#include <map>

#include "platform/stream/Stream.h"

namespace {

// These bytes are not owned and must stay valid for as long as the archive stays registered.
struct Memory {
  const unsigned char* data;
  size_t size;
};

// The cursor is created by OpenMem and deleted by CloseMem, so each open keeps its own position.
struct Cursor {
  const Memory* mem;
  ZPOS64_T pos;
};

std::map<std::u16string, Memory>& Archives() {
  static std::map<std::u16string, Memory> archives;
  return archives;
}

// opaque is the archive's Memory; the file name and mode are ignored.
voidpf OpenMem(voidpf opaque, const void*, int) { return new Cursor{static_cast<Memory*>(opaque), 0}; }

uLong ReadMem(voidpf, voidpf stream, void* buf, uLong size) {
  auto* c = static_cast<Cursor*>(stream);
  ZPOS64_T left = c->mem->size - c->pos;
  // The size is clamped to the bytes left, so a read at the end returns 0.
  if (size > left) size = static_cast<uLong>(left);
  std::memcpy(buf, c->mem->data + c->pos, size);
  c->pos += size;
  return size;
}

uLong WriteMem(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T TellMem(voidpf, voidpf stream) { return static_cast<Cursor*>(stream)->pos; }

// For a 100-byte archive, SEEK_END with offset 0 gives a position of 100. From position 90,
// SEEK_CUR with offset 20 returns -1 and leaves the position unchanged, so pos never passes size.
long SeekMem(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* c = static_cast<Cursor*>(stream);
  ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0
                  : origin == ZLIB_FILEFUNC_SEEK_CUR ? c->pos
                                                     : c->mem->size;
  if (base + offset > c->mem->size) return -1;
  c->pos = base + offset;
  return 0;
}

int CloseMem(voidpf, voidpf stream) {
  delete static_cast<Cursor*>(stream);
  return 0;
}

int ErrorMem(voidpf, voidpf) { return 0; }

// Deflate expands by at most about 1032 to 1 and a stored entry not at
// all: an entry declaring more than its compressed bytes can give is
// refused before anything is allocated.
bool Plausible(const unz_file_info64& info) {
  if (info.compression_method == 0) return info.uncompressed_size == info.compressed_size;
  // A compressed size of 10 allows up to 10 * 1032 + 1024 = 11344 declared bytes.
  return info.uncompressed_size <= info.compressed_size * 1032 + 1024;
}

// Reads the open entry in bounded pieces, so memory grows with the bytes
// that really come out; nullopt unless exactly the declared size does.
std::optional<std::string> ReadInPieces(unzFile zip, ZPOS64_T declared) {
  std::string bytes;
  char piece[65536];
  while (true) {
    int got = unzReadCurrentFile(zip, piece, sizeof piece);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.append(piece, static_cast<size_t>(got));
    // The read stops as soon as more bytes arrive than were declared, so a lying entry cannot grow
    // the buffer further.
    if (bytes.size() > declared) return std::nullopt;
  }
  if (bytes.size() != declared) return std::nullopt;
  return bytes;
}

}  // namespace

void RegisterArchive(const Text& name, const void* data, size_t size) {
  // Registering the same name again, in any case, replaces the earlier bytes.
  Archives()[name.Upper().Units()] = Memory{static_cast<const unsigned char*>(data), size};
}

std::optional<std::string> ReadArchiveEntry(const Text& archive, const Text& entry) {
  auto it = Archives().find(archive.Upper().Units());
  if (it == Archives().end()) return std::nullopt;
  zlib_filefunc64_def funcs{};
  funcs.zopen64_file = OpenMem;
  funcs.zread_file = ReadMem;
  funcs.zwrite_file = WriteMem;
  funcs.ztell64_file = TellMem;
  funcs.zseek64_file = SeekMem;
  funcs.zclose_file = CloseMem;
  funcs.zerror_file = ErrorMem;
  funcs.opaque = &it->second;
  // The path is empty because OpenMem ignores it.
  unzFile zip = unzOpen2_64("", &funcs);
  if (!zip) return std::nullopt;
  std::optional<std::string> result;
  std::string name = entry.Utf8();
  // 2: names compared without regard to case.
  if (unzLocateFile(zip, name.c_str(), 2) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK && Plausible(info))
      result = ReadInPieces(zip, info.uncompressed_size);
    if (unzCloseCurrentFile(zip) != UNZ_OK) result.reset();  // CRC mismatch
  }
  // Closing the archive frees its cursor through CloseMem.
  unzClose(zip);
  return result;
}
