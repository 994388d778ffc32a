#pragma once
// What a folder holds, hidden entries too, by name: what an export left.

#include <QtCore/QDir>
#include <QtCore/QStringList>

inline QStringList FolderEntries(const QString& strFolder)
{
    return QDir(strFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
