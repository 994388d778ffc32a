/*
 * Hands the shared name dialog its two captions and a name.
 */
#include "access/accessfacelibdlg.h"

AccessFaceLibDlg::AccessFaceLibDlg(const QString& strName, QWidget* parent)
    : LibraryNameDlg(tr("Library"), tr("Library Name"), strName, parent)
{
    setObjectName(QStringLiteral("AccessFaceLibDlg"));
}
