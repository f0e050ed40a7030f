#pragma once
// The program's icon, as the window's title bar, the task bar and the
// window switcher show it.

#include <QIcon>

namespace twnalo {

// The icon drawn for this program (packaging/twnalo.svg), at each size the
// build rendered it to, from the resources built into the program: it needs
// no installed file and no SVG support at run time.
QIcon ApplicationIcon();

}  // namespace twnalo
