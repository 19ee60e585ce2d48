// Internal to the image routines: the walk that puts a placed part of a
// column-major image on the row-major target in square tiles, each read as
// column runs and turned into rows (Tiles says how and how wide), in bands of
// rows so that each column's cache lines are read once; what the tiles leave
// goes pixel by pixel. Include it where Tiles' instruction set is the file's
// target, with Tiles in an unnamed namespace, so each file keeps its own walk.
// Not part of the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_TILE_WALK_H
#define FRAMEWORK_IMAGE_DETAIL_TILE_WALK_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_placement.h"

namespace framework::detail {

// Tiles has size (the tile's side, a power of two), bandRows (a multiple of
// size) and put(write, column, stride, rows, x): the tile whose column runs
// start at column, stride words apart, put on rows[k] + x for k below size.

// A band of height rows (a multiple of Tiles::size) from image row top: whole
// tiles, then the columns they leave pixel by pixel.
template <typename Tiles, typename Write>
void drawTiledBand(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const Write& write,
                   int top, int height) {
  constexpr int size = Tiles::size;
  const int columns = p.right - p.left;
  const int tiledColumns = columns - columns % size;
  Uint32* row[Tiles::bandRows];
  for (int k = 0; k < height; ++k) row[k] = screenRow(p.screenTop + top + k) + p.screenLeft;
  const std::int32_t* column = origin + top;
  for (int i = 0; i < tiledColumns; i += size, column += size * stride)
    for (int q = 0; q < height; q += size) Tiles::put(write, column + q, stride, row + q, i);
  for (int i = tiledColumns; i < columns; ++i)
    for (int k = 0; k < height; ++k) write.put(row[k] + i, static_cast<Uint32>(origin[i * stride + top + k]));
}

// The placed pixels of the image at origin (its first placed pixel, columns
// stride words apart): bands of bandRows rows, one band of the whole tiles'
// rows left (in bands of size rows, each column's cache lines would be read
// again), then the rows left pixel by pixel.
template <typename Tiles, typename Write>
void drawTiled(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const Write& write) {
  constexpr int size = Tiles::size;
  const int rows = p.bottom - p.top;
  const int columns = p.right - p.left;
  int top = 0;
  for (; top + Tiles::bandRows <= rows; top += Tiles::bandRows)
    drawTiledBand<Tiles>(origin, stride, p, write, top, Tiles::bandRows);
  const int tiledRows = (rows - top) / size * size;
  if (tiledRows > 0) drawTiledBand<Tiles>(origin, stride, p, write, top, tiledRows);
  top += tiledRows;
  for (; top < rows; ++top) {
    Uint32* row = screenRow(p.screenTop + top) + p.screenLeft;
    for (int i = 0; i < columns; ++i) write.put(row + i, static_cast<Uint32>(origin[i * stride + top]));
  }
}

}  // namespace framework::detail

#endif
