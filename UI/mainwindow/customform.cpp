#include "customform.h"

#include "frame.h"
#include "pagetitle.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kCommon[] = {1, 2, 4, 10, 3, 11, 7, 16, 14};
const int kColumns = 5;
bool IsSmart(int id) { return id == 11 || id == 14 || id == 20 || id == 23; }
} // namespace

CustomForm::CustomForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("CustomForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 30, 40, 30);
    outer->setSpacing(20);
    auto* title = new QLabel(PageTitle::PageName(0), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    outer->addWidget(title);
    auto* tiles = new QWidget(this);
    tiles->setObjectName(QStringLiteral("NormalCentralFrame"));
    m_pGrid = new QGridLayout(tiles);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(16);
    outer->addWidget(tiles);
    outer->addStretch();

    m_pCommonGroup = new QButtonGroup(this);
    m_pBasicGroup = new QButtonGroup(this);
    m_pSmartGroup = new QButtonGroup(this);
    for (int id = 1; id < 25; ++id) {
        auto* btn = new QPushButton(PageTitle::ModuleName(id), tiles);
        btn->setObjectName(QStringLiteral("HomeModuleBtn"));
        btn->setFixedSize(200, 64);
        btn->setFocusPolicy(Qt::NoFocus);
        btn->hide();
        m_arrBtn[id] = btn;
        bool common = false;
        for (int c : kCommon)
            common = common || c == id;
        (common ? m_pCommonGroup : IsSmart(id) ? m_pSmartGroup : m_pBasicGroup)->addButton(btn, id);
    }
}

void CustomForm::LoadUserButtons()
{
    QList<int> order;
    for (int id : kCommon)
        order << id;
    for (int id = 1; id < 25; ++id)
        if (!order.contains(id))
            order << id;
    for (int id = 1; id < 25; ++id) {
        m_arrBtn[id]->hide();
        m_pGrid->removeWidget(m_arrBtn[id]);
    }
    m_listShown.clear();
    for (int id : order) {
        if (!Frame::IsModuleAvailable(id))
            continue;
        const int pos = m_listShown.size();
        m_pGrid->addWidget(m_arrBtn[id], pos / kColumns, pos % kColumns, Qt::AlignLeft | Qt::AlignTop);
        m_arrBtn[id]->setText(PageTitle::ModuleName(id));
        m_arrBtn[id]->show();
        m_listShown << id;
    }
}

void CustomForm::AdjustToWindow(bool bMax, int nWidth, int nHeight)
{
    Q_UNUSED(bMax);
    Q_UNUSED(nWidth);
    Q_UNUSED(nHeight);
}
