#include "multidownloadwindow.h"

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MultiDownloadWindow"));
    setWindowFlags(Qt::Window);
    setWindowTitle(tr("Recording Download"));
    resize(1000, 640);
}
