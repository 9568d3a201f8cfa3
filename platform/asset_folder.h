// Where a program finds its asset folder when it is given none.
//
// An installed program lies in the prefix's binary folder and its demo
// assets in the prefix's data folder; the folder is found from where the
// executable is at run time, so that a moved prefix still finds its own.
// A program run from the build tree finds no such folder and uses the one
// the build names.
#pragma once

#include <string>

namespace brinelume {

// `installed_relative`: the installed folder relative to the executable's
// folder ("../share/brinelume/vesk_mat"), or empty when the build names a
// folder of its own; `build_setting`: the folder the build names.
std::string default_asset_dir(const std::string& installed_relative, const std::string& build_setting);

}  // namespace brinelume
