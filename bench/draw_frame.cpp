// One frame of the main canvas at the main window's size (1120 × 700):
// clear, 60 sprite frames at scale 1.5, 20 rectangles, 10 texts in an
// 80-pixel font, 5 sets of staff lines, flip (handing the frame to the
// canvas). Everything moves by a pixel from one frame to the next, so that
// every frame is drawn whole; and the same frame again and again, which is
// recorded and compared but not drawn.
#include <benchmark/benchmark.h>

#include "platform/draw/Draw.h"
#include "platform/gui/Gui.h"
#include "platform/stream/Stream.h"

namespace {

constexpr int kWidth = 1120, kHeight = 700;

void DrawFrame(const Image& notes, const ImageFont& font, float shift) {
  SetAlpha(1);
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetClsColor(44, 55, 88);
  SetViewport(0, 0, 9999, 9999);
  Cls();

  SetColor(255, 245, 235);
  for (int i = 0; i < 20; ++i) {
    SetAlpha(i % 4 == 0 ? 0.8f : 1.0f);
    DrawRect(shift + 20 + (i % 5) * 210, 20 + (i / 5) * 160, 180 + i, 120);
  }

  SetAlpha(1);
  SetColor(1, 1, 1);
  for (int set = 0; set < 5; ++set)
    for (int line = 0; line < 5; ++line) {
      float y = 60 + set * 120 + line * 15;
      DrawLine(shift + 30, y, shift + 1090, y);
    }

  SetScale(1.5f, 1.5f);
  for (int i = 0; i < 60; ++i) {
    SetAlpha(i % 3 == 0 ? 0.45f : 1.0f);
    SetColor(i % 2 ? 1 : 55, i % 2 ? 1 : 55, i % 2 ? 1 : 55);
    DrawImage(notes, shift + 30.0f + (i % 12) * 88.5f, 10.0f + (i / 12) * 130.25f, i % 18);
  }

  SetScale(1, 1);
  SetAlpha(1);
  SetImageFont(font);
  SetColor(255, 255, 255);
  const char* names[] = {"C4", "D#4", "Eb5", "F2", "G", "A#3", "H1", "Cb", "8", "12"};
  for (int i = 0; i < 10; ++i) DrawText(names[i], shift + 40 + i * 105, 560);
  Flip(0);
}

// moving: whether everything moves by a pixel from frame to frame.
void DrawFrames(benchmark::State& state, bool moving) {
  RegisterEmbeddedArchive();
  Image notes = LoadAnimImage(Text(kArchivePrefix) + "Noten.png", 60, 140, 0, 18);
  ImageFont font = LoadImageFont(Text(kArchivePrefix) + "arial.ttf", 80, SMOOTHFONT);
  if (!notes || !font) {
    state.SkipWithError("the archive lacks Noten.png or arial.ttf");
    return;
  }
  Gadget window = CreateWindow("Frame", 0, 0, kWidth, kHeight, nullptr, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  Gadget canvas = CreateCanvas(0, 0, kWidth, kHeight, window);
  ShowGadget(window);
  WaitSystem();
  SetGraphics(CanvasGraphics(canvas));
  // The tint and glyph caches warmed for both places.
  DrawFrame(notes, font, 1);
  DrawFrame(notes, font, 0);
  int frame = 0;
  for (auto _ : state) DrawFrame(notes, font, moving ? static_cast<float>(++frame % 2) : 0);
  SetGraphics(nullptr);
  FreeGadget(window);
}

void BM_DrawFrame(benchmark::State& state) { DrawFrames(state, true); }
void BM_DrawFrameAgain(benchmark::State& state) { DrawFrames(state, false); }

}  // namespace

BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameAgain)->Unit(benchmark::kMillisecond);
