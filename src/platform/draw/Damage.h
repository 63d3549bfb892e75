// What a target's pixels went through, kept on a grid of square tiles: a
// fingerprint of what was drawn on each, and sets of tiles (those whose
// fingerprints changed), which come back as a few rectangles. Both are
// cheap to keep whatever is drawn. Platform code only (includes Qt).
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

class TileDamage {
 public:
  static constexpr int kTile = 32;

  // Covers a target of the given size, with every tile marked or none.
  void Reset(const QSize& size, bool all);
  QSize Size() const { return size_; }
  // Marks every tile the rectangle touches (the part inside the target).
  void Mark(const QRect& rect);
  void Clear();
  bool Empty() const { return marked_ == 0; }
  // The marked tiles, clipped to the target: runs of tiles along a row,
  // a run stretched down over the rows below that hold the same run.
  std::vector<QRect> Rects() const;

 private:
  QSize size_;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // row by row
  int marked_ = 0;
};

// A fingerprint per tile of everything drawn on it since it was filled
// with one value, in order. Drawing is deterministic, so two frames whose
// tiles began alike and had the same items drawn on them in the same order
// hold the same pixels there; tiles whose fingerprints differ may differ.
class TileKeys {
 public:
  void Reset(const QSize& size, uint64_t value);
  QSize Size() const { return size_; }
  void Fill(uint64_t value);
  // Adds an item to the fingerprint of every tile the rectangle touches.
  void Add(const QRect& rect, uint64_t item);
  // The tiles whose fingerprints differ from the other's; every tile when
  // the sizes differ.
  TileDamage Differing(const TileKeys& other) const;

 private:
  QSize size_;
  int columns_ = 0, rows_ = 0;
  std::vector<uint64_t> keys_;  // row by row
};

// Mixes a value into a fingerprint; the order of the values matters.
uint64_t MixKey(uint64_t key, uint64_t value);
