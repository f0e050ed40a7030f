// The main of the Windows window's tests: the common controls registered
// once, as the program's entry point does, before any window is made.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

int main(int argc, char* argv[])
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
