// libFuzzer's start-up hook, shared by every target: a failed assertion must
// abort so that the input that caused it is kept.

#include "fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    twnalo::fuzz::AbortOnAssertion();
    return 0;
}
