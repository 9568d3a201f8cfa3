// Primitive scripts: one drawing operation a line over a Platform's screen,
// so that each primitive can be rendered and checked on its own.
//
//   surface W H                                     a new screen (default 1900 1080)
//   ellipse X Y R COLOR [start=A1] [end=A2] [aspect=K]
//   line X1 Y1 X2 Y2 COLOR [style=0xHHHH] [box=outline|filled]
//   line_from_pen X2 Y2 COLOR [style=0xHHHH]
//   line_rel DX DY X2 Y2 COLOR [style=0xHHHH]      first point = pen + (DX, DY)
//   fill X Y COLOR BORDER
//   text X Y SIZE "TEXT"                            SIZE 0: the built-in font
//   color FG BG
//
// Numbers are decimal reals, colours 0xAARRGGBB; `#` starts a comment.
#pragma once

#include <istream>
#include <string>

#include "platform/facade/platform.h"

namespace brinelume::render {

// Runs the whole script on `platform`; operations before the first `surface`
// draw on a new 1900 x 1080 screen. Throws ScriptError, naming the line, for a
// line it cannot read; every line is read before the first is drawn.
void run_script(Platform& platform, std::istream& script, const std::string& name);

}  // namespace brinelume::render
