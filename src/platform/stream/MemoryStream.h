// A read-only stream over bytes held in memory (archive entries, HTTP replies).
#pragma once

#include <string>

#include "platform/stream/Stream.h"

class MemoryStream : public Stream {
 public:
  // The stream takes the bytes by value and moves them in, so it owns them.
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Read(void* buffer, size_t n) override;
  // Writes always store nothing.
  size_t Write(const void*, size_t) override { return 0; }
  bool Seek(int64_t position) override;
  int64_t Pos() const override { return pos_; }
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  // An empty stream is at its end at once.
  bool Eof() const override { return pos_ >= Size(); }
  bool Close() override { return true; }

 private:
  std::string bytes_;
  int64_t pos_ = 0;
};
