/*
 * Wraps a stdio FILE opened from a descriptor and accepts only regular files. Every short write is
 * remembered, so Close reports whether all bytes reached the file.
 */
#include "platform/stream/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StreamRef FileStream::Open(const Text& path, bool write) {
  std::string p = path.Utf8();
  // Opened without waiting, so that a pipe or a device put in place of a
  // file never blocks; only a regular file is then used.
  int flags = (write ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  int fd = open(p.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  // Truncation comes only after the file is known to be regular, since O_CREAT alone keeps
  // existing content. Clearing O_NONBLOCK afterwards restores ordinary blocking reads and writes.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (write && ftruncate(fd, 0) != 0) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  // If fdopen fails, the descriptor is still open and must be closed here.
  std::FILE* f = fdopen(fd, write ? "wb" : "rb");
  if (!f) {
    close(fd);
    return nullptr;
  }
  return StreamRef(new FileStream(f));
}
FileStream::~FileStream() { Close(); }

size_t FileStream::Read(void* buffer, size_t n) { return f_ ? std::fread(buffer, 1, n, f_) : 0; }

size_t FileStream::Write(const void* buffer, size_t n) {
  size_t done = f_ ? std::fwrite(buffer, 1, n, f_) : 0;
  // A short write is reported by Close through failed_.
  if (done != n) failed_ = true;
  return done;
}

bool FileStream::Seek(int64_t position) { return f_ && fseeko(f_, position, SEEK_SET) == 0; }

int64_t FileStream::Pos() const { return f_ ? ftello(f_) : 0; }

int64_t FileStream::Size() const {
  struct stat st;
  if (!f_ || fstat(fileno(f_), &st) != 0) return 0;
  return st.st_size;
}

// Eof peeks one byte and pushes it back, so the read position is unchanged.
bool FileStream::Eof() const {
  if (!f_) return true;
  int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

bool FileStream::Close() {
  // A second Close returns the same result as the first.
  if (!f_) return !failed_;
  if (std::fflush(f_) != 0) failed_ = true;
  if (std::fclose(f_) != 0) failed_ = true;
  f_ = nullptr;
  return !failed_;
}
