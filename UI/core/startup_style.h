#pragma once
// The style sheet at start-up. The whole sheet is large, and Qt parses it
// and matches every rule against every widget before the login dialog can
// show. The login dialog is shown under the rules that can match one of the
// widgets there (kept from the last start for this very sheet, so nothing
// shown differs); the whole sheet is read on a thread of its own meanwhile
// and follows once the dialog is on screen. The rules kept for the next
// start are worked out and written on another thread; the destructor waits
// for both.

#include "startup_sized.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <future>

class QWidget;

namespace StyleSubset {

// One line per kind of widget: its class names from its own class up, then
// "#" and its object name.
QStringList WidgetKinds(const QList<QWidget*>& widgets);

// The rules of a style sheet, in their order, that can match a widget of
// one of the kinds (a rule whose selector is not understood is kept).
// Comments are left out.
QString RulesFor(const QString& strSheet, const QStringList& kinds);

} // namespace StyleSubset

class StartupStyleSheet : public QObject
{
public:
    // Installs the rules kept for this sheet by the last start, or the whole
    // sheet when none were kept for it. An empty sheet installs nothing.
    StartupStyleSheet(const QString& strWhole, const QString& strCacheFile);
    // The same, with the whole sheet read beside the GUI thread while the
    // kept rules serve: the key of its text (the same key, the same text;
    // empty when there is no sheet) and how to read it (called once, on
    // another thread when kept rules were found).
    StartupStyleSheet(const QByteArray& key, std::function<QString()> readWhole, const QString& strCacheFile);
    ~StartupStyleSheet() override;

    // After the start-up widgets are built: a widget the kept rules were not
    // made for brings the whole sheet in at once, before anything shows;
    // otherwise the widgets that keep size hints get theirs.
    void CheckWidgets();
    // The whole sheet, before showing anything else than the login side.
    void InstallWhole();
    // Keeps the rules the widgets there now need and the size hints of the
    // widgets that keep them for the next start, and installs the whole
    // sheet: once, after the first window was shown.
    void FinishAfterFirstShow();
    void Finish();

    bool WholeInstalled() const { return m_bWhole; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct KeptSizes
    {
        QString key;
        QSize hint;
        QSize minimum;
    };
    using SizeTable = QHash<QString, KeptSizes>;

    const QString& Whole();
    void Start();
    void ReleaseSizes();
    static SizeTable MeasureSizes();

    QString m_strWhole;
    std::function<QString()> m_readWhole;
    std::future<QString> m_wholeRead;
    std::future<void> m_rulesWrite;
    QString m_strCacheFile;
    QByteArray m_key;
    QStringList m_kept;
    SizeTable m_sizes;
    QList<QPointer<QWidget>> m_sized;
    bool m_bWhole = false;
    bool m_bFinished = false;
    bool m_bWatching = false;
};
