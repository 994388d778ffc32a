#include "recplantimesection.h"

#include "recplan_logic.h"
#include "timesection.h"

#include "beans/Plan.h"
#include "widgets/pop_info.h"
#include "widgets/custombasecombobox.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanTimeSection"));
    resize(1132, 72);
    setMinimumWidth(1000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    // The strip is 30 pixels high: the style's default margins leave no room.
    outer->setContentsMargins(4, 3, 4, 3);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    outer->addLayout(grid, 0, 0);
    for (int k = 0; k < 8; ++k) {
        m_sections[k] = new TimeSection(this);
        m_sections[k]->setObjectName(QStringLiteral("oTimeSection%1").arg(k + 1));
        m_sections[k]->setFixedHeight(20);
        // The strip is 1000 pixels wide: eight periods and "Copy To:" share it.
        m_sections[k]->setMaximumWidth(100);
        grid->addWidget(m_sections[k], 0, k);
        m_resources[k] = new CustomBaseComboBox(this);
        m_resources[k]->setObjectName(QStringLiteral("comboBox%1").arg(k + 1));
        m_resources[k]->setFixedHeight(20);
        grid->addWidget(m_resources[k], 1, k);
        connect(m_resources[k], QOverload<int>::of(&QComboBox::activated), this, [this, k](int) { emit sel_resource(k); });
        connect(m_sections[k], &TimeSection::editingFinished, this, &RecPlanTimeSection::OnTimeEdited);
    }
    m_resources[1]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_resources[5]->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* tail = new QHBoxLayout;
    tail->setObjectName(QStringLiteral("horizontalLayout_5"));
    tail->setSpacing(6);
    tail->setContentsMargins(5, -1, -1, 0);
    m_pLabel = new QLabel(tr("Copy To:"), this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setFixedHeight(20);
    tail->addWidget(m_pLabel);
    m_pCopyTo = new CustomBaseComboBox(this);
    m_pCopyTo->setObjectName(QStringLiteral("comboBox"));
    m_pCopyTo->setFixedSize(90, 20);
    m_pCopyTo->setCursor(Qt::ArrowCursor);
    tail->addWidget(m_pCopyTo);
    m_pDelete = new QPushButton(this);
    m_pDelete->setObjectName(QStringLiteral("oDeleteBtn"));
    m_pDelete->setToolTip(tr("Delete"));
    m_pDelete->setCursor(Qt::PointingHandCursor);
    tail->addWidget(m_pDelete);
    grid->addLayout(tail, 0, 8);

    QMetaObject::connectSlotsByName(this);
    m_pDelete->setObjectName(QStringLiteral("CloseBtn2"));
    for (CustomBaseComboBox* combo : {m_pCopyTo, m_resources[0], m_resources[1], m_resources[2], m_resources[3],
                                      m_resources[4], m_resources[5], m_resources[6], m_resources[7]}) {
        combo->setObjectName(QStringLiteral("TimeSecComboBox"));
        combo->UsePlainListOnOpen();
    }
}

void RecPlanTimeSection::SetSections(const CTimeSectionBean (&sections)[8])
{
    for (int k = 0; k < 8; ++k) {
        m_sections[k]->SetTime(sections[k]);
        if (sections[k].nResourceId == -1) {
            m_resources[k]->setCurrentIndex(-1);
            continue;
        }
        for (int i = 0; i < m_resources[k]->count(); ++i)
            if (m_resources[k]->itemText(i).section(QLatin1Char('['), 0, 0).toInt() == sections[k].nResourceId) {
                m_resources[k]->setCurrentIndex(i);
                break;
            }
    }
}

void RecPlanTimeSection::GetSections(CTimeSectionBean (&sections)[8]) const
{
    for (int k = 0; k < 8; ++k)
        m_sections[k]->GetTime(sections[k]);
}

QString RecPlanTimeSection::GetResourceText(int k) const
{
    return k >= 0 && k < 8 ? m_resources[k]->currentText() : QString();
}

void RecPlanTimeSection::SetResourceItems(const QStringList& listItems)
{
    for (CustomBaseComboBox* combo : m_resources)
        combo->addItems(listItems);
}

void RecPlanTimeSection::SetResourceVisible(bool bVisible)
{
    for (CustomBaseComboBox* combo : m_resources)
        combo->setVisible(bVisible);
}

void RecPlanTimeSection::SetCopyToItems(const QStringList& listItems)
{
    m_pCopyTo->clear();
    m_pCopyTo->addItems(listItems);
}

void RecPlanTimeSection::AddCopyToItem(const QString& strItem)
{
    m_pCopyTo->addItem(strItem);
}

void RecPlanTimeSection::SetCopyToEnabled(bool bEnabled)
{
    m_pCopyTo->setEnabled(bEnabled);
}

void RecPlanTimeSection::SetDeleteVisible(bool bVisible)
{
    m_pDelete->setVisible(bVisible);
}

void RecPlanTimeSection::on_oDeleteBtn_clicked()
{
    emit del_row();
}

void RecPlanTimeSection::on_comboBox_activated(int index)
{
    emit copy_to(index);
}

void RecPlanTimeSection::OnTimeEdited()
{
    int starts[8];
    int ends[8];
    for (int k = 0; k < 8; ++k)
        m_sections[k]->GetRange(starts[k], ends[k]);
    const RecPlanLogic::CheckResult r = RecPlanLogic::CheckTyped(starts, ends);
    if (r.eKind == RecPlanLogic::CheckResult::StartNotBeforeEnd) {
        m_sections[r.nFirst]->SetWarning(true);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_ERROR, tr("The start time of the %1 time period should be earlier than the end time.").arg(r.nFirst + 1)));
        return;
    }
    if (r.eKind == RecPlanLogic::CheckResult::Overlap) {
        m_sections[r.nFirst]->SetWarning(true);
        m_sections[r.nSecond]->SetWarning(true);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_ERROR, tr("The %1 time period and the %2 time period overlap.").arg(r.nFirst + 1).arg(r.nSecond + 1)));
        return;
    }
    for (TimeSection* section : m_sections)
        section->SetWarning(false);
    emit edit_timesection();
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}
