#include "face/facelibdlg.h"

FaceLibDlg::FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent)
    : LibraryNameDlg(bVehicle ? tr("Vehicle Library") : tr("Face Library"), bVehicle ? tr(" Library Name") : tr("Library Name"), strName,
                     parent)
{
    setObjectName(QStringLiteral("FaceLibDlg"));
}
