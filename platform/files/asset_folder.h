// Where a program finds its asset folder when it is given none.
//
// On Linux an installed program lies in the prefix's binary folder and its
// demo assets in the prefix's data folder; the folder is found from where
// the executable is at run time, so that a moved prefix still finds its
// own. A program run from the build tree finds no such folder and uses the
// one the build names.
//
// On Windows the folder the build names (C:\brinelume\vesk_mat\) comes
// first where it exists; otherwise the program reads the folder that lies
// beside it, so that an unpacked zip runs wherever it was unpacked.
#pragma once

#include <string>

namespace brinelume {

// `installed_relative`: the program's own folder relative to the
// executable's folder ("../share/brinelume/vesk_mat" on Linux, "vesk_mat"
// on Windows), or empty when the build names a folder of its own;
// `build_setting`: the folder the build names.
std::string default_asset_dir(const std::string& installed_relative, const std::string& build_setting);

}  // namespace brinelume
