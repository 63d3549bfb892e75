/*
 * Reads and seeks over bytes the stream owns. Seek keeps the position between 0 and the size.
 */
#include "platform/stream/MemoryStream.h"

#include <algorithm>
#include <cstring>

size_t MemoryStream::Read(void* buffer, size_t n) {
  // left cannot wrap, because Seek never allows pos_ past the end.
  size_t left = bytes_.size() - static_cast<size_t>(pos_);
  n = std::min(n, left);
  std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += static_cast<int64_t>(n);
  return n;
}

bool MemoryStream::Seek(int64_t position) {
  if (position < 0 || position > Size()) return false;
  pos_ = position;
  return true;
}
