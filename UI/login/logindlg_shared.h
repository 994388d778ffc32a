#pragma once
// What the login dialog's sources share; one definition for the folder,
// whose sources may share a translation unit (unity build).

#include <QtCore/QString>
#include <QtCore/Qt>

#include <string>

const char kLoginDlgSource[] = "UI/login_dlg";

// A frameless window that still has the minimise and maximise hints.
const Qt::WindowFlags kLoginDlgWindowHints = Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

inline std::string Utf8(const QString& str)
{
    return str.toUtf8().toStdString();
}

inline QString FromUtf8(const std::string& str)
{
    return QString::fromUtf8(str.c_str(), static_cast<int>(str.size()));
}
