// One line of text drawn on the 1900 x 1080 screen: a 24 px TrueType line
// (the start message, the clock's time) and the built-in font; compare with
// the frame-copy baseline ("x_copy").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frame_baseline.h"
#include "platform/decoders/truetype_font.h"
#include "platform/base/numeric.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

const char* const lines[] = {"12:34:56", "generating brinelume... "};

void draw_line_of_text(benchmark::State& state, const Font& font) {
  const std::string text = lines[state.range(0)];
  Surface screen(1900, 1080);
  screen.set_font(font);
  screen.set_foreground(pack_color(6, 233, 17));
  screen.set_background(0xFF000000u);
  for (auto _ : state) {
    screen.draw_text(950, 540, text);
    benchmark::DoNotOptimize(screen.pixels());
    benchmark::ClobberMemory();
  }
  state.SetLabel(text);
  bench::report_vs_frame_copy(state);
}

void BM_TextLine24(benchmark::State& state) {
  const std::unique_ptr<Font> font = load_truetype_font("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 24);
  if (!font) {
    state.SkipWithError("DejaVuSansMono.ttf not found");
    return;
  }
  draw_line_of_text(state, *font);
}

void BM_TextLineBuiltin(benchmark::State& state) { draw_line_of_text(state, builtin_font()); }

BENCHMARK(BM_TextLine24)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLineBuiltin)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
