// Where a target's pixels may have changed, kept as a grid of square
// tiles: marking is cheap whatever was drawn, and the marked area comes
// back as a few rectangles. Platform code only (includes Qt).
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
  void MarkAll();
  // Marks what the other one marks; both cover the same size.
  void Add(const TileDamage& other);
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
