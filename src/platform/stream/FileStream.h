// A stream over a plain file, opened for reading or for writing.
#pragma once

#include <cstdio>

#include "platform/stream/Stream.h"

class FileStream : public Stream {
 public:
  // Null when the path cannot be opened or names anything but a regular
  // file (a folder, a pipe, a device).
  static StreamRef Open(const Text& path, bool write);
  ~FileStream() override;
  size_t Read(void* buffer, size_t n) override;
  size_t Write(const void* buffer, size_t n) override;
  bool Seek(int64_t position) override;
  int64_t Pos() const override;
  int64_t Size() const override;
  bool Eof() const override;
  bool Close() override;

 private:
  explicit FileStream(std::FILE* f) : f_(f) {}
  std::FILE* f_;
  bool failed_ = false;
};
