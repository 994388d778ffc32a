/*
 * Lets the operator choose alarm levels, either with a row of toggle buttons or with a combo box
 * that holds check boxes. In both, the Select All box drives the level controls, and each change
 * of a level recomputes whether Select All is ticked. Levels are numbered 0 to 4 inside and in the
 * results, but 1 to 5 in picture names and in the combo's text. The button row reports changes
 * through sig_checkchange, while the combo rewrites its own text.
 */
#include "alarmrecord_level.h"

#include "alarmrecordform.h"

#include "widgets/customcheck.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

QPushButton* AlarmRecordLevel::MakeLevelButton(QWidget* pParent, int nLevel)
{
    auto* btn = new QPushButton(pParent);
    btn->setObjectName(QStringLiteral("btnAlarmLevel"));
    btn->setCheckable(true);
    // The picture files count from 1, so level 0 uses AlarmLevel1.svg.
    btn->setIcon(QIcon(QStringLiteral(":/piccommon/button/AlarmLevel%1.svg").arg(nLevel + 1)));
    const QString name = AlarmRecordForm::GetAlarmLevelName(nLevel);
    btn->ensurePolished(); // the skin's font, not the default one
    const QFontMetrics fm(btn->font());
    // Names up to 56 pixels wide are shown whole. One of 60 pixels is cut to fit 56 and gets the
    // whole name as its tool tip.
    if (fm.horizontalAdvance(name) >= 57) {
        btn->setText(fm.elidedText(name, Qt::ElideRight, 56));
        btn->setToolTip(name);
    } else {
        btn->setText(name);
    }
    return btn;
}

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
        QPushButton* btn = MakeLevelButton(this, level);
        connect(btn, &QPushButton::clicked, this, &AlarmRecordLevel::OnSelectLevel);
        row->addWidget(btn);
        m_listBtn << btn;
    }
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
}

// setChecked does not emit clicked, so the buttons do not call OnSelectLevel one by one. The call
// at the end runs once, and a click on Select All gives a single sig_checkchange.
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

// Setting the box from code is followed by an explicit call of the slot, which carries the new
// state over to the buttons.
void AlarmRecordLevel::SelectAllLevels()
{
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
}

bool AlarmRecordLevel::IsAllSelected() const
{
    return const_cast<CustomCheck*>(m_pSelectAll)->IsChecked();
}

// The result is empty in two cases, all levels checked and none checked, so a caller that must
// tell them apart has to ask IsAllSelected. With levels 0 and 2 checked it is "0,2".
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

// ---- AlarmLevelCheck

AlarmLevelCheck::AlarmLevelCheck(int nLevel, QWidget* parent) : QWidget(parent), m_nLevel(nLevel)
{
    setObjectName(QStringLiteral("AlarmLevelCheck"));
    resize(85, 22);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(3);
    row->setContentsMargins(0, 0, 0, 0);
    m_pCheck = new CustomCheck(this);
    m_pCheck->setObjectName(QStringLiteral("oCheck"));
    row->addWidget(m_pCheck);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    row->addWidget(m_pFrame);
    connect(m_pCheck, QOverload<>::of(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
    m_pCheck->SetText(AlarmRecordForm::GetAlarmLevelName(nLevel));
    const QColor colour = AlarmRecordForm::GetAlarmLevelColor(nLevel);
    m_pFrame->setStyleSheet(QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                                           "background-color: rgb(%1,%2,%3);border-radius:2px;}")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue()));
}

bool AlarmLevelCheck::IsChecked() const
{
    return m_pCheck->IsChecked();
}

void AlarmLevelCheck::SetChecked(bool bChecked)
{
    m_pCheck->SetChecked(bChecked);
}

// ---- AlarmLevelComboBox

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pList = new QListWidget(this);
    // The combo takes the list's model before it takes the list as its view. QComboBox hands its
    // current model to a new view, and a QListWidget has to keep its own.
    setModel(m_pList->model());
    setView(m_pList);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setReadOnly(true);
    setLineEdit(m_pEdit);
    InitItems();
    UpdateText();
}

// Appends rows without clearing the list, so a second call would add them again. The boxes are
// ticked before they are connected, and the constructor calls UpdateText afterwards to show the
// result.
void AlarmLevelComboBox::InitItems()
{
    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->SetChecked(true);
    m_pSelectAll->setContentsMargins(9, 0, 9, 0);
    m_pSelectAll->SetText(tr("Select All"));
    connect(m_pSelectAll, QOverload<bool>::of(&CustomCheck::clicked), this, &AlarmLevelComboBox::OncheckAll);
    auto* all = new QListWidgetItem(m_pList);
    all->setData(Qt::UserRole, -1);
    m_pList->setItemWidget(all, m_pSelectAll);
    for (int level = 0; level < 5; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        check->setContentsMargins(9, 0, 9, 0);
        check->SetChecked(true);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        auto* item = new QListWidgetItem(m_pList);
        item->setData(Qt::UserRole, level);
        m_pList->setItemWidget(item, check);
    }
}

// The Select All row holds a CustomCheck, so the cast yields null for it and it is left out. The
// checks come back in row order, which is level order.
QList<AlarmLevelCheck*> AlarmLevelComboBox::LevelChecks() const
{
    QList<AlarmLevelCheck*> checks;
    for (int row = 0; row < m_pList->count(); ++row)
        if (auto* check = qobject_cast<AlarmLevelCheck*>(m_pList->itemWidget(m_pList->item(row))))
            checks << check;
    return checks;
}

// Levels 0 and 2 checked give "1; 3; ", and no checked level gives an empty text.
void AlarmLevelComboBox::UpdateText()
{
    QString text;
    for (const AlarmLevelCheck* check : LevelChecks())
        if (check->IsChecked())
            text += QString::number(check->Level() + 1) + QStringLiteral("; ");
    m_pEdit->setText(text);
}

void AlarmLevelComboBox::OncheckAll(bool bChkAll)
{
    for (AlarmLevelCheck* check : LevelChecks())
        check->SetChecked(bChkAll);
    UpdateText();
}

bool AlarmLevelComboBox::IsAllChecked() const
{
    for (const AlarmLevelCheck* check : LevelChecks())
        if (!check->IsChecked())
            return false;
    return true;
}

// Runs after a click on one level. Unticking any level unticks Select All, and ticking the last
// open one ticks it again.
void AlarmLevelComboBox::OnCheckStateChanged()
{
    m_pSelectAll->SetChecked(IsAllChecked());
    UpdateText();
}

// The caller's list is emptied first. Unlike the text of GetSelectedLevels, it names all five
// levels when all are checked.
void AlarmLevelComboBox::GetCheckedLevels(QList<int>& listLevel) const
{
    listLevel.clear();
    for (const AlarmLevelCheck* check : LevelChecks())
        if (check->IsChecked())
            listLevel << check->Level();
}
