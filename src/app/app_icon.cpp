#include "app/app_icon.h"

#include <QDir>
#include <QFileInfo>

namespace twnalo {

QIcon ApplicationIcon()
{
    // One PNG a size, each named after its size in pixels ("16.png").
    QIcon icon;
    const QDir folder(QStringLiteral(":/twnalo/icons"));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files)) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), QSize(size, size));
    }
    return icon;
}

}  // namespace twnalo
