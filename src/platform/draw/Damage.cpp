/*
 * Tiles are square cells of `kTile` pixels. TileDamage keeps a flag per tile and a count of marked
 * ones, and turns the flags into rectangles. TileKeys keeps a 64-bit fingerprint per tile, which
 * `MixKey` advances for each item added. `Differing` compares two fingerprint grids into a
 * TileDamage. `Reset` sets the grid from the size, so it must come before `Mark` or `Add`; before
 * it, both grids are empty.
 */
#include "platform/draw/Damage.h"

#include <algorithm>
#include <map>
#include <utility>

void TileDamage::Reset(const QSize& size, bool all) {
  size_ = size.expandedTo(QSize(0, 0));
  // Rounds up, so a width of 70 gives 3 columns, the last covering only 6 pixels.
  columns_ = (size_.width() + kTile - 1) / kTile;
  rows_ = (size_.height() + kTile - 1) / kTile;
  tiles_.assign(static_cast<size_t>(columns_) * rows_, all ? 1 : 0);
  marked_ = all ? columns_ * rows_ : 0;
}

void TileDamage::Mark(const QRect& rect) {
  QRect area = rect.normalized() & QRect(QPoint(0, 0), size_);
  if (area.isEmpty()) return;
  // QRect's right and bottom are inclusive: x 0..31 stays in column 0, and only x 32 reaches
  // column 1.
  for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
    for (int column = area.left() / kTile; column <= area.right() / kTile; ++column) {
      uint8_t& tile = tiles_[static_cast<size_t>(row) * columns_ + column];
      // Counts a tile only the first time it is marked, so `marked_` stays the number of set flags
      // that `Empty` and `Clear` rely on.
      marked_ += tile == 0;
      tile = 1;
    }
}

void TileDamage::Clear() {
  if (marked_ == 0) return;
  std::fill(tiles_.begin(), tiles_.end(), 0);
  marked_ = 0;
}

namespace {

// The runs of marked tiles of a grid given row by row, merged downwards.
template <typename Marked>
std::vector<QRect> RunsOf(const QSize& size, int columns, int rows, Marked marked) {
  std::vector<QRect> rects;
  const int kTile = TileDamage::kTile;
  const QRect whole(QPoint(0, 0), size);
  // Runs of the row above, by their first and last column, with the index
  // of the rectangle they belong to.
  std::map<std::pair<int, int>, size_t> above;
  for (int row = 0; row < rows; ++row) {
    std::map<std::pair<int, int>, size_t> here;
    const size_t line = static_cast<size_t>(row) * columns;
    for (int first = 0; first < columns; ++first) {
      if (!marked(line + first)) continue;
      int last = first;
      while (last + 1 < columns && marked(line + last + 1)) ++last;
      // Clipping to the target keeps a run on the last row or column from reaching past the edge.
      QRect run = QRect(first * kTile, row * kTile, (last - first + 1) * kTile, kTile) & whole;
      auto key = std::make_pair(first, last);
      // A run extends a rectangle only when the row above held exactly the same columns: columns
      // 2..4 in rows 0 and 1 become one rectangle at x 64, 96 wide, 64 high, while columns 2..3
      // below them start a new rectangle.
      if (auto it = above.find(key); it != above.end()) {
        rects[it->second].setBottom(run.bottom());
        here[key] = it->second;
      } else {
        here[key] = rects.size();
        rects.push_back(run);
      }
      // The loop's increment then moves to the column after the run, which is unmarked or past the
      // end.
      first = last;
    }
    above = std::move(here);
  }
  return rects;
}

}  // namespace

std::vector<QRect> TileDamage::Rects() const {
  if (marked_ == 0) return {};
  return RunsOf(size_, columns_, rows_, [this](size_t i) { return tiles_[i] != 0; });
}

uint64_t MixKey(uint64_t key, uint64_t value) {
  // splitmix64's finaliser over the pair: every bit of both reaches the result.
  uint64_t z = key * 0x9e3779b97f4a7c15ULL + value + 0x632be59bd9b4e019ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void TileKeys::Reset(const QSize& size, uint64_t value) {
  size_ = size.expandedTo(QSize(0, 0));
  columns_ = (size_.width() + TileDamage::kTile - 1) / TileDamage::kTile;
  rows_ = (size_.height() + TileDamage::kTile - 1) / TileDamage::kTile;
  keys_.assign(static_cast<size_t>(columns_) * rows_, value);
}

void TileKeys::Fill(uint64_t value) { std::fill(keys_.begin(), keys_.end(), value); }

void TileKeys::Add(const QRect& rect, uint64_t item) {
  QRect area = rect.normalized() & QRect(QPoint(0, 0), size_);
  if (area.isEmpty()) return;
  const int kTile = TileDamage::kTile;
  for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
    for (int column = area.left() / kTile; column <= area.right() / kTile; ++column) {
      uint64_t& key = keys_[static_cast<size_t>(row) * columns_ + column];
      key = MixKey(key, item);
    }
}

TileDamage TileKeys::Differing(const TileKeys& other) const {
  TileDamage differing;
  // Differing sizes mark every tile of this grid and return at once.
  differing.Reset(size_, other.size_ != size_);
  if (other.size_ != size_) return differing;
  const int kTile = TileDamage::kTile;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const size_t i = static_cast<size_t>(row) * columns_ + column;
      if (keys_[i] != other.keys_[i]) differing.Mark(QRect(column * kTile, row * kTile, kTile, kTile));
    }
  return differing;
}
