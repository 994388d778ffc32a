#include "devlistframe.h"

#include "devices/devsearchform.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

DevListFrame::DevListFrame(QWidget* pPage, bool bDeviceList) : m_pPage(pPage)
{
    auto* layout = new QVBoxLayout(pPage);
    m_pColumn = layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* toolFrame = new QFrame(pPage);
    toolFrame->setObjectName(QStringLiteral("ToolPanelFrame"));
    auto* toolFrameLayout = new QHBoxLayout(toolFrame);
    toolFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QFrame(toolFrame);
    tools->setObjectName(QStringLiteral("ToolPanel"));
    toolFrameLayout->addWidget(tools);
    m_pTools = tools;
    m_pRow = new QHBoxLayout(tools);
    m_pRow->setSpacing(6);
    m_pRow->setContentsMargins(bDeviceList ? 0 : 20, 0, 10, 0);
    if (bDeviceList) {
        pNum = new QLabel(tools);
        pNum->setObjectName(QStringLiteral("lblNum"));
        pNum->setAlignment(Qt::AlignCenter);
        pNum->setContentsMargins(20, 0, 10, 0);
        m_pRow->addWidget(pNum);
    }
    layout->addWidget(toolFrame);

    pTable = new TableViewEx(pPage);
    pTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(pTable, 1);
    if (!bDeviceList)
        return;

    auto* divider = new QFrame(pPage);
    divider->setObjectName(QStringLiteral("SearchDivider"));
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->addStretch();
    pHandle = new QPushButton(divider);
    pHandle->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    pHandle->setFixedSize(80, 20); // room for its arrow
    pHandle->setCheckable(true);
    pHandle->setChecked(true);
    dividerLayout->addWidget(pHandle);
    dividerLayout->addStretch();
    layout->addWidget(divider);

    pSearch = new DevSearchForm(pPage);
    pSearch->setObjectName(QStringLiteral("oSearch"));
    layout->addWidget(pSearch, 1);
}

CustomIconBtn* DevListFrame::AddButton(const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled)
{
    CustomIconBtn* b = MakeToolbarButton(m_pTools, szName, strText, nNormal, nActive, nDisabled);
    m_pRow->addWidget(b);
    return b;
}

void DevListFrame::FinishTools()
{
    m_pRow->addStretch();
    pKeyword = new SearchEdit(m_pTools);
    pKeyword->setObjectName(QStringLiteral("oEncSearch"));
    pKeyword->setFixedWidth(180);
    m_pRow->addWidget(pKeyword);
}

UnreadNote* DevListFrame::AddUnreadNote(const QString& strWhat)
{
    auto* note = new UnreadNote(strWhat, m_pPage);
    m_pColumn->insertWidget(m_pColumn->indexOf(pTable), note);
    return note;
}

void DevListFrame::ToggleDiscovery()
{
    const bool visible = pSearch->IsTableVisible();
    pSearch->SetTableVisible(!visible);
    pHandle->setChecked(!visible);
}
