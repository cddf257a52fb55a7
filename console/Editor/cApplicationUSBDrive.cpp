// The application's own way to choose the folder that stands in for the console's USB
// drive: a folder dialog whose choice goes where the drive selector keeps it.
#include "cApplication.h"

#include "cUSBDriveSelector.h"

#include <QFileDialog>
#include <QUrl>

void cApplication::selectUSBDrive()
{
    const QString folder =
        QFileDialog::getExistingDirectory(nullptr, tr("Select USB Location"), QString(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    UseUSBDrive(folder);
}

void cApplication::UseUSBDrive(const QString& folder)
{
    if (folder.isEmpty())
        return;
    cUSBDriveSelector selector;
    selector.setUSBLocation(QUrl::fromLocalFile(folder));
}
