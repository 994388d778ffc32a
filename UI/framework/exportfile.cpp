/*
 * Chains open, write and flush in one condition, so the first step that fails leads to the single
 * clean-up path.
 */
#include "framework/exportfile.h"

#include "core/syslog.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

namespace ExportFile {

bool WriteWhole(const QString& strPath, const QByteArray& data)
{
    QFile file(strPath);
    // Flush is part of the test because write may only have filled QFile's buffer.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size() && file.flush())
        return true;
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Open file [%1] failed").arg(strPath));
    file.close();
    file.remove();
    return false;
}

} // namespace ExportFile
