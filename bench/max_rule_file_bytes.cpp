// Prints the bound on a rule file's size in bytes, for scripts/bench_bounds.sh,
// which fills its worst files up to it.
#include <iostream>

#include "calendar/rule_file.h"

int main()
{
    std::cout << twnalo::kMaxHolidayFileBytes << '\n';
}
