/*
 * Builds the page that holds the three mapping tabs and does nothing else. AddTab wraps each tab
 * in a page widget of its own, and from then on the tabs load and refresh themselves.
 */
#include "keyboardwidget.h"

#include "admin/keyboardtabs.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Tab needs a constructor taking the parent widget. Ownership runs from the tab widget to the page
// to the tab, so the returned pointer is not to be deleted.
template <class Tab>
Tab* AddTab(QTabWidget* pTabs, const char* szPage, const char* szLayout, const char* szTab, const QString& strTitle)
{
    auto* page = new QWidget(pTabs);
    page->setObjectName(QLatin1String(szPage));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(szLayout));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tab = new Tab(page);
    // Replaces the object name that the tab gave itself in its constructor, for example
    // KeyboardCameraCfg by camera_relation.
    tab->setObjectName(QLatin1String(szTab));
    layout->addWidget(tab);
    pTabs->addTab(page, strTitle);
    return tab;
}

} // namespace

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("oPageKeybard"));
    resize(648, 483);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget);
    camera_relation = AddTab<KeyboardCameraCfg>(tabWidget, "tab_3", "verticalLayout_2", "camera_relation", tr("Camera"));
    JNwall_relation = AddTab<KeyboardHVWallCfg>(tabWidget, "tab_4", "verticalLayout_3", "JNwall_relation", tr("Video Wall"));
    seqsrc_relation = AddTab<KeyboardSeqResCfg>(tabWidget, "tab_5", "verticalLayout_4", "seqsrc_relation", tr("Sequence Resource"));
    // The index counts from 0, and it can be selected only after the third AddTab.
    tabWidget->setCurrentIndex(2);
}
