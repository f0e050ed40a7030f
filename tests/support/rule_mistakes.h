#pragma once
// A rule file with one line of each kind of mistake the rule check finds,
// each at a line of its own: the checker's values and nalo check's words are
// tested on the same lines.

namespace twnalo::testing_support {

inline constexpr const char* kEachKindOfMistake =
    "# comments, empty lines and good lines give nothing\n"   // 1
    "\n"                                                       // 2
    "元日,1,d1,1948,\n"                                         // 3
    "fewer,1,d1\n"                                             // 4
    "A,1,d1,99999999999,\n"                                    // 5
    "B,1,d1,1948,99999999999\n"                                // 6
    "C,99999999999,d1,1948,\n"                                 // 7
    "D,1,d99999999999,1948,\n"                                 // 8
    "E,2,d29,1948,\n"                                          // 9
    "F,4,w5d2,2000,2020\n"                                     // 10
    "G,13,w2d2,2003,2003\n"                                    // 11
    "H,1,d1,2005,2000\n"                                       // 12
    "I,1,W2D2,1948,\n"                                         // 13
    "J,6,eqx,1948,\n"                                          // 14
    "K,1,d1,1800,1850\n"                                       // 15
    "L,1,d1,2150,\n"                                           // 16
    "元日だ,1,d1,1990,1995\n"                                   // 17: 3 gives 1 January too
    "M,5,d5,2000,2000\n"                                       // 18
    "N,5,w1d1,2000,2000\n"                                     // 19: the first Sunday of May 2000 is the 7th
    "O,5,d7,2000,2000\n"                                       // 20: as 19
    "P,5,d7,2000,2000\n"                                       // 21: as 19 (and 20)
    " # no comment\n";                                         // 22

}  // namespace twnalo::testing_support
