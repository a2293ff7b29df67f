// Changes a few engine functions for the whole program, instead of changing every caller.
//
// The engine keeps its own functions and offers one hook for each. An override therefore never wraps an earlier
// one: installing them again after a restart replaces them.
#pragma once

namespace relibMgr {

/// The game's font, failure reports for HTTP requests, logging by the build switch, patched asset paths, and on the
/// simulator a check of the letter case of file names.
void overwriteApis();

}
