/*
 * Runs a modal save dialog whose default suffix follows the chosen filter, completes the returned
 * path with that suffix, and remembers the path under szKind only once a file was chosen.
 */
#include "savechooser.h"

#include "filenames.h"

#include "core/dialog_folders.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QFileDialog>

namespace SaveChooser {

QString FilterSuffix(const QString& strFilter)
{
    // Compiled once and shared by later calls. The capture stops at the next dot, so "Archive
    // (*.tar.gz)" gives "tar".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = pattern.match(strFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString Ask(QWidget* pParent, const QString& strCaption, const char* szKind, const QString& strName, const QString& strFilter)
{
    QFileDialog dialog(pParent, strCaption, DialogFolders::StartFile(szKind, strName), strFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    // The call above covers only the filter selected at the start; this keeps the suffix in step
    // when the user switches type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& strChosen) { dialog.setDefaultSuffix(FilterSuffix(strChosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A dialog of the desktop's own may leave the extension to its caller.
    const QString path = FileNames::WithSuffix(dialog.selectedFiles().first(), FilterSuffix(dialog.selectedNameFilter()));
    DialogFolders::Remember(szKind, path, false);
    return path;
}

} // namespace SaveChooser
