// The real window's choice of present that needs no display: which GL
// renderers run on the CPU, by the names their GL_RENDERER strings give.
#include <gtest/gtest.h>

#include "platform/x11/present_choice.h"

namespace brinelume {
namespace {

TEST(PresentChoice, SoftwareRenderersByName) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"a software rasteriser", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      // A hardware driver built with LLVM names LLVM, not llvmpipe.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_software_renderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace brinelume
