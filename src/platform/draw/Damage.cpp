#include "platform/draw/Damage.h"

#include <algorithm>
#include <map>
#include <utility>

void TileDamage::Reset(const QSize& size, bool all) {
  size_ = size.expandedTo(QSize(0, 0));
  columns_ = (size_.width() + kTile - 1) / kTile;
  rows_ = (size_.height() + kTile - 1) / kTile;
  tiles_.assign(static_cast<size_t>(columns_) * rows_, all ? 1 : 0);
  marked_ = all ? columns_ * rows_ : 0;
}

void TileDamage::Mark(const QRect& rect) {
  QRect area = rect.normalized() & QRect(QPoint(0, 0), size_);
  if (area.isEmpty()) return;
  for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
    for (int column = area.left() / kTile; column <= area.right() / kTile; ++column) {
      uint8_t& tile = tiles_[static_cast<size_t>(row) * columns_ + column];
      marked_ += tile == 0;
      tile = 1;
    }
}

void TileDamage::MarkAll() { Reset(size_, true); }

void TileDamage::Add(const TileDamage& other) {
  if (other.size_ != size_) {
    MarkAll();
    return;
  }
  for (size_t i = 0; i < tiles_.size(); ++i) {
    marked_ += tiles_[i] == 0 && other.tiles_[i] != 0;
    tiles_[i] |= other.tiles_[i];
  }
}

void TileDamage::Clear() {
  if (marked_ == 0) return;
  std::fill(tiles_.begin(), tiles_.end(), 0);
  marked_ = 0;
}

std::vector<QRect> TileDamage::Rects() const {
  std::vector<QRect> rects;
  if (marked_ == 0) return rects;
  const QRect whole(QPoint(0, 0), size_);
  // Runs of the row above, by their first and last column, with the index
  // of the rectangle they belong to.
  std::map<std::pair<int, int>, size_t> above;
  for (int row = 0; row < rows_; ++row) {
    std::map<std::pair<int, int>, size_t> here;
    const uint8_t* line = &tiles_[static_cast<size_t>(row) * columns_];
    for (int first = 0; first < columns_; ++first) {
      if (!line[first]) continue;
      int last = first;
      while (last + 1 < columns_ && line[last + 1]) ++last;
      QRect run = QRect(first * kTile, row * kTile, (last - first + 1) * kTile, kTile) & whole;
      auto key = std::make_pair(first, last);
      if (auto it = above.find(key); it != above.end()) {
        rects[it->second].setBottom(run.bottom());
        here[key] = it->second;
      } else {
        here[key] = rects.size();
        rects.push_back(run);
      }
      first = last;
    }
    above = std::move(here);
  }
  return rects;
}
