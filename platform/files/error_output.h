// Standard error as a Windows user reads it.
//
// The programs write their messages to standard error as UTF-8 text, the
// paths in them too. A Windows console shows bytes in its own code page, so
// where standard error is a console the text reaches it as UTF-16
// (WriteConsoleW), readable whatever that code page; where it is redirected
// to a file or a pipe the UTF-8 bytes go there as they are. A program of
// the desktop (the tank) has no standard error of its own when it is
// started from a console: it writes to the console of the program that
// started it (AttachConsole), where there is one, and started from Explorer
// it opens none.
//
// Everything written to the C library's stderr, std::cerr with it, comes
// through: standard error becomes a pipe whose other end a thread of its
// own turns into console text. Elsewhere than on Windows both calls do
// nothing.
#pragma once

namespace brinelume {

// Once, at the start of the program, before anything is written.
void open_error_output();
// Writes out all that waits and gives standard error back to the console;
// run at exit by itself, and called before a fast exit that skips it.
void close_error_output();

}  // namespace brinelume
