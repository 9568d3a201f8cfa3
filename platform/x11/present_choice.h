// The ways the X11 window shows a frame, and the choice among them: GL (a
// textured quad, GlPresent), or the surface stretched by the tank and put
// as an X image (XImagePresent), through shared memory or through the
// connection. The window takes the X image wherever the GL is a software
// renderer, which would spend several cores on a textured quad.
#pragma once

#include <string_view>

namespace brinelume {

enum class PresentPath { automatic, gl, shared_memory, put_image };

// Whether a GL_RENDERER string names a renderer that runs on the CPU.
bool is_software_renderer(std::string_view renderer);

}  // namespace brinelume
