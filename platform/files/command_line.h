// A program's command line as UTF-8 text, as every path inside the program.
//
// On Windows main's argv holds the arguments in the system's code page,
// where a name the code page cannot spell is lost; the arguments are read
// from the wide command line instead (GetCommandLineW, CommandLineToArgvW).
// Elsewhere they are argv's bytes.
#pragma once

#include <string>
#include <vector>

namespace brinelume {

// The arguments after the program's name.
std::vector<std::string> command_line_arguments(int argc, char** argv);

}  // namespace brinelume
