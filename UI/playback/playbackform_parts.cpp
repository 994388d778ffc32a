// The playback page's channel tree, video grid and record-type choice.
#include "playbackform.h"
#include "shared/playbackplayctrl.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/treemodel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

void PlaybackVideoManager::OnDoubleClickPane(int nPane)
{
    if (bSmartMode)
        return;
    VideoManager::OnDoubleClickPane(nPane);
}

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTreeView = new QTreeWidget(this);
    m_pTreeView->setObjectName(QStringLiteral("SysConfigTree"));
    setModel(m_pTreeView->model());
    setView(m_pTreeView);
    m_pTreeView->setRootIsDecorated(false);
    m_pTreeView->header()->hide();
    m_pTreeView->setSelectionMode(QAbstractItemView::SingleSelection);

    struct Entry
    {
        const char* text;
        int code;
        int parent; // code of the family, -1 for a top entry
    };
    static const Entry kEntries[] = {
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Normal Recording Playback"), 0, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Smart Recording Playback"), 300, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Event Recording Playback"), 1000, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Motion Detection"), 1001, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Alarm Input"), 1002, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Video Loss"), 1003, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Audio Detection"), 1004, 1000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "VCA Recording Playback"), 3000, -1},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Face Detection"), 3002, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Cross Line Detection"), 3003, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Intrusion Detection"), 3004, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Defocus Detection"), 3005, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Scene Change"), 3006, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Auto Tracking"), 3007, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Left Behind"), 3008, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Removed"), 3009, 3000},
        {QT_TRANSLATE_NOOP("RcdTypeComboBox", "Human Body Detection"), 3010, 3000},
    };
    QMap<int, QTreeWidgetItem*> families;
    for (const Entry& e : kEntries) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QCoreApplication::translate("RcdTypeComboBox", e.text));
        item->setData(0, Qt::UserRole, e.code);
        if (e.parent < 0) {
            m_pTreeView->addTopLevelItem(item);
            families.insert(e.code, item);
        } else {
            families.value(e.parent)->addChild(item);
        }
    }
    m_pTreeView->expandAll();
}
