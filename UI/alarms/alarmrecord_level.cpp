#include "alarmrecord_level.h"

#include "alarmrecordform.h"

#include "widgets/customcheck.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

AlarmRecordLevel::AlarmRecordLevel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLevel"));
    resize(223, 82);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("oAlarmLevelLayout"));
    row->setSpacing(10);
    outer->addLayout(row);

    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->SetText(tr("Select All"));
    connect(m_pSelectAll, QOverload<>::of(&CustomCheck::clicked), this, &AlarmRecordLevel::OnSelectLevelAll);
    row->addWidget(m_pSelectAll);
    for (int level = 0; level < 5; ++level) {
        auto* btn = new QPushButton(this);
        btn->setObjectName(QStringLiteral("btnAlarmLevel"));
        btn->setCheckable(true);
        btn->setIcon(QIcon(QStringLiteral(":/piccommon/button/AlarmLevel%1.svg").arg(level + 1)));
        const QString name = AlarmRecordForm::GetAlarmLevelName(level);
        btn->ensurePolished();
        const QFontMetrics fm(btn->font());
        if (fm.horizontalAdvance(name) >= 57) {
            btn->setText(fm.elidedText(name, Qt::ElideRight, 56));
            btn->setToolTip(name);
        } else {
            btn->setText(name);
        }
        connect(btn, &QPushButton::clicked, this, &AlarmRecordLevel::OnSelectLevel);
        row->addWidget(btn);
        m_listBtn << btn;
    }
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordLevel::OnSelectLevelAll()
{
    const bool all = m_pSelectAll->IsChecked();
    for (QPushButton* btn : m_listBtn)
        btn->setChecked(all);
    OnSelectLevel();
}

void AlarmRecordLevel::OnSelectLevel()
{
    bool all = true;
    for (QPushButton* btn : m_listBtn)
        all = all && btn->isChecked();
    m_pSelectAll->SetChecked(all);
    emit sig_checkchange();
}

void AlarmRecordLevel::SelectAllLevels()
{
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
}

bool AlarmRecordLevel::IsAllSelected() const
{
    return const_cast<CustomCheck*>(m_pSelectAll)->IsChecked();
}

void AlarmRecordLevel::GetSelectedLevels(QString& strText) const
{
    strText.clear();
    if (IsAllSelected())
        return;
    QStringList levels;
    for (int level = 0; level < m_listBtn.size(); ++level)
        if (m_listBtn.at(level)->isChecked())
            levels << QString::number(level);
    strText = levels.join(QLatin1Char(','));
}
