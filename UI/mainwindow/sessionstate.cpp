#include "sessionstate.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>

namespace SessionState {

namespace {

// Not allowed in file names on any of the systems the client runs on.
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

} // namespace

QString SafeName(const QString& strName)
{
    QString out;
    out.reserve(strName.size());
    for (const QChar c : strName) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || kForbidden.contains(c))
            continue;
        out.append(c);
    }
    // Removing ".." until none is left also catches "...." and ". .".
    while (out.contains(QLatin1String("..")))
        out.remove(QLatin1String(".."));
    out = out.trimmed();
    // A lone "." would name the folder itself.
    if (out == QLatin1String("."))
        out.clear();
    return out;
}

QString LoginGroup(const QString& strServer, const QString& strUser)
{
    return SafeName(strServer) + QLatin1Char('_') + SafeName(strUser);
}

QString ScreenFilePath(const QString& strDataDir, const QString& strUser)
{
    const QString name = SafeName(strUser);
    if (name.isEmpty() || strDataDir.isEmpty())
        return QString();
    const QString path = strDataDir + name + QStringLiteral("_screen.ini");
    // The folder of the file must be the data folder itself.
    const QString dir = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString data = QDir::cleanPath(QFileInfo(strDataDir + QStringLiteral("x")).absolutePath());
    return dir == data ? path : QString();
}

Strings Format(const QList<WindowState>& listWindows)
{
    QStringList pages;
    QStringList currents;
    QStringList positions;
    for (const WindowState& w : listWindows) {
        QStringList ids;
        for (int id : w.listPages)
            ids << QString::number(id);
        pages << ids.join(QLatin1Char('_'));
        currents << QString::number(w.nCurrent);
        positions << QStringLiteral("%1_%2_%3_%4").arg(w.nScreen).arg(w.pos.x()).arg(w.pos.y()).arg(w.bMax ? 1 : 0);
    }
    return {pages.join(QLatin1Char('%')), currents.join(QLatin1Char('%')), positions.join(QLatin1Char('%'))};
}

QList<SavedPos> ParsePositions(const QString& strPositions)
{
    QList<SavedPos> out;
    if (strPositions.isEmpty())
        return out;
    for (const QString& entry : strPositions.split(QLatin1Char('%'), Qt::KeepEmptyParts)) {
        const QStringList f = entry.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (f.size() != 4)
            continue;
        out.append({f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt() != 0});
    }
    return out;
}

RestorePlan PlanRestore(const Strings& strings, bool bScreenRestore, const QList<QRect>& listScreens, int nPrimary, const QSize& mainSize,
                        const QSize& auxSize, const std::function<bool(int)>& pageAvailable)
{
    RestorePlan plan;
    QList<SavedPos> positions = ParsePositions(strings.strLastScreenPos);
    QList<int> currents;
    for (const QString& part : strings.strCurrentPage.split(QLatin1Char('%'), Qt::KeepEmptyParts))
        currents << part.toInt();
    const int screens = listScreens.size();
    const QRect primary = listScreens.value(nPrimary, listScreens.value(0));
    QPoint cascade((primary.left() + primary.right()) / 2, (primary.top() + primary.bottom()) / 2);

    auto place = [&](RestoreWindow& w, const QSize& size) {
        const SavedPos p = positions.takeFirst();
        w.bPlace = true;
        w.bMax = p.bMax;
        if (p.nScreen >= 0 && p.nScreen < screens) {
            // A saved point on no screen (an edited or damaged file) is
            // brought onto the screen it names, so no geometry built from
            // it can overflow.
            const QPoint saved(p.nX, p.nY);
            const bool onAScreen = std::any_of(listScreens.begin(), listScreens.end(), [&](const QRect& r) { return r.contains(saved); });
            const QRect& scr = listScreens.at(p.nScreen);
            w.topLeft = onAScreen ? saved : QPoint(qBound(scr.left(), p.nX, scr.right()), qBound(scr.top(), p.nY, scr.bottom()));
            w.nScreen = p.nScreen;
        } else {
            w.nScreen = nPrimary;
            // The screen is gone: stack such windows from the primary's centre.
            w.topLeft = QPoint(cascade.x() - size.width() / 2, cascade.y() - size.height() / 2);
            cascade += QPoint(30, 30);
        }
    };

    const QStringList entries = strings.strLastOpenPage.split(QLatin1Char('%'), Qt::KeepEmptyParts);
    for (int i = 0; i < entries.size() && i < currents.size(); ++i) {
        RestoreWindow w;
        w.bMain = i == 0;
        for (const QString& part : entries[i].split(QLatin1Char('_'), Qt::KeepEmptyParts)) {
            const int id = part.toInt();
            if (pageAvailable(id))
                w.listPages << id;
        }
        if (w.listPages.isEmpty())
            continue;
        w.nCurrent = pageAvailable(currents[i]) ? currents[i] : w.listPages.first();
        if (w.bMain) {
            if (!positions.isEmpty()) {
                if (!bScreenRestore)
                    w.bMax = true;
                else
                    place(w, mainSize);
            }
        } else {
            if (!bScreenRestore)
                continue;
            if (!positions.isEmpty())
                place(w, auxSize);
        }
        plan.listWindows << w;
    }
    return plan;
}

} // namespace SessionState
