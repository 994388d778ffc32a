/*
 * Writes a library's vehicles to a CSV file and their photos to a folder next to it. RunTask hands
 * over to ExportVehicleInfo, which fetches the vehicles from the service one at a time by
 * position, lets SaveImage put the photo into a staging folder and writes a row naming the photo's
 * final place. The file is committed first, the staged photos after it. The counters and the used
 * photo names are not reset, so one object serves one export.
 */
#include "vehicle/vehicle_export.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicleform.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"
#include "framework/stagedfolder.h"

#include "Beans.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QCoreApplication>
#include <QtCore/QSaveFile>

#include <list>

namespace {
const char kPhotoFolder[] = "VehicleImage";
}

ExportVehicleInfoThread::ExportVehicleInfoThread(const QString& strFilePath, int nCount, COMMON_ID lLibId)
    : m_strFilePath(strFilePath), m_nCount(nCount), m_lLibId(lLibId)
{
}

int ExportVehicleInfoThread::RunTask()
{
    return ExportVehicleInfo();
}

// Column 3, the vehicle type, is left out, as the import does not read it either. Record has to
// list its values in this same order.
QStringList ExportVehicleInfoThread::Header()
{
    return {VehicleLibForm::GetTemplateColTitle(0), VehicleLibForm::GetTemplateColTitle(1), VehicleLibForm::GetTemplateColTitle(2),
            VehicleLibForm::GetTemplateColTitle(4), VehicleLibForm::GetTemplateColTitle(5)};
}

QStringList ExportVehicleInfoThread::Record(const CVehicleInfo& oVehicle, const QString& strImagePath)
{
    return {QString::fromStdString(oVehicle.strPlateNo), VehicleForm::GetPlateColorText(oVehicle.nPlateColor),
            VehicleForm::GetPlateTypeText(oVehicle.nPlateType), VehicleForm::GetVehicleColorText(oVehicle.nVehicleColor),
            strImagePath};
}

QString ExportVehicleInfoThread::SaveImage(const CVehicleInfo& oVehicle, const QString& strFolder)
{
    const CPicFile& photo = oVehicle.oPicFile;
    if (photo.baData.isEmpty() || photo.strFileName.isEmpty())
        return QString();
    // The name comes from the service: cleaned, inside the folder, and not
    // the name of an earlier photo of this export.
    const QString base = FileNames::Clean(photo.strFileName, QStringLiteral("vehicle.jpg"));
    // Names are compared in lower case, since some file systems take A.jpg and a.jpg for one file.
    // With a.jpg already used the next one becomes a_2.jpg, then a_3.jpg; a name without a suffix
    // gets no dot.
    QString name = base;
    const QFileInfo parts(base);
    for (int n = 2; m_usedNames.contains(name.toLower()); ++n)
        name = QStringLiteral("%1_%2%3").arg(parts.completeBaseName()).arg(n).arg(parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix());
    const QString path = FileNames::PathInside(strFolder, name);
    QSaveFile file(path);
    // commit() does not report a failed flush of a small buffer: flushed first.
    if (!file.open(QIODevice::WriteOnly) || file.write(photo.baData) != photo.baData.size() || !file.flush() || !file.commit()) {
        // A photo that cannot be written does not end the export: the vehicle still gets its row,
        // with an empty photo cell.
        ClientLog(LOG_LEVEL_FAILED, __FILE__, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    // Taken after the commit, so a photo that failed does not use up its name.
    m_usedNames.insert(name.toLower());
    return QFileInfo(path).absoluteFilePath();
}

int ExportVehicleInfoThread::ExportVehicleInfo()
{
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(m_strFilePath) || !writer.WriteRow(Header())) {
        ClientLog(LOG_LEVEL_FAILED, __FILE__, __LINE__, QStringLiteral("Open file [%1] failed").arg(m_strFilePath));
        m_strError = writer.ErrorString();
        return SVC_ERR_FAILED;
    }
    // The photos join their folder only with the file that lists them.
    const QString final = QFileInfo(m_strFilePath).absolutePath() + QLatin1Char('/') + QLatin1String(kPhotoFolder);
    StagedFolder photos;
    if (!photos.Open(final)) {
        // Gives up the file already begun with its header row.
        writer.Cancel();
        m_strError = QCoreApplication::translate("SuperExportThread", "Failed to write file.");
        return SVC_ERR_FAILED;
    }
    const QString folder = photos.Path();
    CServiceManager* svc = Svc();
    for (int index = 0; index < m_nCount; ++index) {
        std::list<CVehicleInfo> one;
        // An OK reply with an empty list is tried again like a failure, up to kTries calls.
        // Without a service the loop is not entered, and each vehicle is counted as missing.
        bool got = false;
        for (int attempt = 0; attempt < kTries && !got && svc; ++attempt)
            got = svc->VehicleGetElement(index, 1, m_lLibId, one) == SVC_OK && !one.empty();
        if (!got) {
            ++m_nMissing;
            continue;
        }
        const CVehicleInfo& vehicle = one.front();
        const QString staged = SaveImage(vehicle, folder);
        // The record names the photo where it will be.
        const QString image = staged.isEmpty() ? QString() : QDir(final).absoluteFilePath(QFileInfo(staged).fileName());
        if (!writer.WriteRow(Record(vehicle, image))) {
            // No row names this photo, so it is taken out of the staging folder before the loop
            // ends.
            if (!staged.isEmpty())
                QFile::remove(staged);
            break;
        }
        ++m_nWritten;
    }
    // Comes before the photos: when the file fails, the return leaves them uncommitted.
    if (!writer.Commit()) {
        m_strError = writer.ErrorString();
        return SVC_ERR_FAILED;
    }
    if (!photos.Commit()) {
        m_strError = QCoreApplication::translate("SuperExportThread", "Failed to write file.");
        return SVC_ERR_FAILED;
    }
    return SVC_OK;
}
