#pragma once
// Where the rules shipped with the library lie: found from the library's
// own file, so that one build works from its build tree, from an install
// under any prefix and from the Windows zip.

#include "calendar/rule_file_set.h"

namespace twnalo::library {

// The shipped Nalo_ja.csv: beside the library (its build tree, the Windows
// zip's folders), else in the data folder of the install it belongs to
// (lib/…/libtwnalo.so.1 and share/twnalo/Nalo_ja.csv under one prefix).
// When neither exists, the install's path, which a message then names.
RuleFilePath ShippedRulesPath();

}  // namespace twnalo::library
