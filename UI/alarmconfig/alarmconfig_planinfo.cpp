/*
 * Provides the plan's general page and the line edit for its alarm content. That content may hold
 * expressions such as ${Device}, which the edit treats as single units: keys and mouse jump over,
 * select or remove them whole. SetInfo fills the page from a plan and GetInfo reads it back,
 * turning the content from its stored to its shown form and back on the way. Each change of the
 * content also rebuilds the expression menu, so that it offers just the expressions not yet used.
 */
#include "alarmconfig_planinfo.h"

#include "alarmplan_logic.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/custommenu.h"

#include "SvcResult.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

namespace {

const int kSoundTextMax = 128;
const int kPlanNameMax = 64;
const int kPlanRemarkMax = 128;

QString InfoUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// Dollar and braces mark an expression, so typing them by hand could form a broken one.
// Expressions come in through setText, which does not pass through this key test. The tooltip of
// SoundTextEdit lists the same characters and must be kept in step.
bool IsBlockedKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Dollar:
    case Qt::Key_Ampersand:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Backslash:
    case Qt::Key_BraceLeft:
    case Qt::Key_Bar:
    case Qt::Key_BraceRight: return true;
    default: return false;
    }
}

} // namespace

// ---- SoundTextEdit

SoundTextEdit::SoundTextEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kSoundTextMax);
    setToolTip(tr("%1 to %2 characters, excluding %3").arg(0).arg(kSoundTextMax).arg(QStringLiteral("/\\*<>|&${}")));
    // Without the context menu there is no Paste entry to bring in characters that the key test
    // refuses.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Delete would take only the first character of an expression ahead of the cursor, and Ctrl+V
    // would insert text without the test of each key.
    if (IsBlockedKey(key) || key == Qt::Key_Delete
        || (key == Qt::Key_V && event->modifiers() == Qt::ControlModifier))
        return;
    const QString t = text();
    if (key == Qt::Key_Backspace) {
        // A start of 0 or more means the cursor stands behind an expression, which is cut out
        // whole: in "ab${Device}" with the cursor at 11 and start 2, "ab" remains. A negative
        // start leaves the key to QLineEdit.
        const int start = AlarmPlanLogic::BackspaceStart(t, cursorPosition());
        if (start >= 0) {
            const int cursor = cursorPosition();
            setText(t.left(start) + t.mid(cursor));
            // setText moves the cursor to the end, so it has to be put back where the expression
            // began.
            setCursorPosition(start);
            return;
        }
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Tests the position the cursor is about to reach. In "ab${Device}" the dollar is at 2 and
        // the brace at 10, so Right from 2 aims at 3, inside the expression, and lands on 11
        // instead.
        const int p = cursorPosition() + (key == Qt::Key_Left ? -1 : 1);
        int dollar = -1, brace = -1;
        if (AlarmPlanLogic::ExpressionAround(t, p, dollar, brace)) {
            setCursorPosition(key == Qt::Key_Left ? dollar : brace + 1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const int p = cursorPosition();
    int dollar = -1, brace = -1;
    if (p >= 0 && AlarmPlanLogic::ExpressionAround(text(), p, dollar, brace)) {
        // A click inside an expression selects all of it, both delimiters included: with the
        // dollar at 2 and the brace at 10 the length is 9. What is typed next then replaces the
        // whole expression.
        setSelection(dollar, brace + 1 - dollar);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    const QString sel = selectedText();
    // True when the selection holds just one of the two characters, which means the double click
    // has cut through an expression; the selection is then widened to the whole text.
    if (sel.contains(QLatin1Char('$')) != sel.contains(QLatin1Char('}')))
        selectAll();
}

// Dragging is ignored, so the mouse cannot draw a selection that starts or ends in the middle of
// an expression.
void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}

// ---- AlarmConfigLinkInfo

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkInfo"));
    resize(644, 484);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(120, 30, 190, 80);
    grid->setSpacing(10);
    auto label = [this, grid](int row, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("label_%1").arg(row));
        grid->addWidget(l, row, 0, align);
    };
    label(0, tr("Name"));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedWidth(200);
    grid->addWidget(m_pName, 0, 1, Qt::AlignLeft);
    label(1, tr("Time Template"));
    m_pTemplate = new CustomBaseComboBox(this);
    m_pTemplate->setObjectName(QStringLiteral("cbxTemplate"));
    m_pTemplate->setFixedWidth(200);
    grid->addWidget(m_pTemplate, 1, 1, Qt::AlignLeft);
    m_pTempDesc = new QTextEdit(this);
    m_pTempDesc->setObjectName(QStringLiteral("oTempDesc"));
    m_pTempDesc->setEnabled(false);
    m_pTempDesc->setAcceptRichText(false);
    grid->addWidget(m_pTempDesc, 2, 1);
    label(3, tr("Alarm Sound"));
    auto* sound = new QHBoxLayout;
    sound->setSpacing(20);
    m_pSoundOn = new QRadioButton(tr("Enable"), this);
    m_pSoundOn->setObjectName(QStringLiteral("btnEnableSound"));
    m_pSoundOff = new QRadioButton(tr("Disable"), this);
    m_pSoundOff->setObjectName(QStringLiteral("btnDisableSound"));
    sound->addWidget(m_pSoundOn);
    sound->addWidget(m_pSoundOff);
    sound->addStretch();
    grid->addLayout(sound, 3, 1);
    label(4, tr("Alarm Content"));
    auto* content = new QHBoxLayout;
    m_pSoundText = new SoundTextEdit(this);
    m_pSoundText->setObjectName(QStringLiteral("oSoundTextEdit"));
    m_pExpression = new QPushButton(tr("Expression"), this);
    m_pExpression->setObjectName(QStringLiteral("btnStep"));
    content->addWidget(m_pSoundText, 1);
    content->addWidget(m_pExpression);
    grid->addLayout(content, 4, 1);
    m_pEnable = new CustomCheck(this);
    m_pEnable->setObjectName(QStringLiteral("checkEnable"));
    grid->addWidget(m_pEnable, 5, 1);
    label(6, tr("Remarks"), Qt::AlignLeft | Qt::AlignTop);
    m_pRemark = new MulitLineEdit(this);
    m_pRemark->setObjectName(QStringLiteral("oDescEdit"));
    m_pRemark->setFixedHeight(80);
    grid->addWidget(m_pRemark, 6, 1);
    grid->setColumnStretch(1, 1);

    m_pName->SetInputRule(1, kPlanNameMax, 1);
    m_pRemark->SetLengthRange(kPlanRemarkMax, 0);
    m_pEnable->SetText(tr("Enable Alarm Plan"));
    m_pSoundGroup = new QButtonGroup(this);
    m_pSoundGroup->setExclusive(true);
    m_pSoundGroup->addButton(m_pSoundOn);
    m_pSoundGroup->addButton(m_pSoundOff);
    // The names are translated, so the shown expressions follow the interface language. The menu
    // and both conversions draw on this one map, which keeps them in agreement.
    m_mapExpr.insert(0, tr("Organization"));
    m_mapExpr.insert(1, tr("Device"));
    m_mapExpr.insert(2, tr("Alarm Source"));
    m_mapExpr.insert(3, tr("Alarm Time"));
    m_mapExpr.insert(4, tr("Alarm Type"));
    m_pSoundText->setPlaceholderText(tr("Please enter text or select expression"));
    m_pMenu = new CustomMenu(this);
    m_pExpression->setMenu(m_pMenu);
    // Connected after m_pMenu exists, since the handler clears and refills that menu.
    connect(m_pSoundText, &QLineEdit::textChanged, this, &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(m_pMenu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex; SetInfo
    // therefore calls OnActiveTemplate itself.
    connect(m_pTemplate, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnActiveTemplate(); });
    RefreshExpressionMenu();
}

void AlarmConfigLinkInfo::LoadTemplates()
{
    // Cleared before the service is asked, so after a failure the box is empty and GetInfo reports
    // template 0.
    m_pTemplate->clear();
    std::list<CPlanTemplateInfo> templates;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->TemplateGetAll(templates) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    for (const CPlanTemplateInfo& t : templates)
        m_pTemplate->addItem(InfoUtf8(t.strName), QVariant(qlonglong(t.lId)));
}

void AlarmConfigLinkInfo::SetInfo(CAlarmPlanInfo& oInfo)
{
    // Must come before the findData below, which looks up the plan's template among the entries
    // loaded here.
    LoadTemplates();
    m_pName->setText(InfoUtf8(oInfo.strPlanName));
    m_pRemark->setPlainText(InfoUtf8(oInfo.strRemark));
    m_pEnable->SetChecked(oInfo.nEnable != 0);
    if (oInfo.nSoundEnable != 0)
        m_pSoundOn->setChecked(true);
    else
        m_pSoundOff->setChecked(true);
    QString sound = InfoUtf8(oInfo.strSoundText);
    ConvertExpressions(false, sound);
    m_pSoundText->setText(sound);
    RefreshExpressionMenu();
    const int index = m_pTemplate->findData(QVariant(qlonglong(oInfo.lTemplateId)));
    // A template that is no longer listed falls back to the first entry.
    m_pTemplate->setCurrentIndex(index >= 0 ? index : 0);
    OnActiveTemplate();
}

// Writes only the fields shown on the page; the rest of oInfo, such as the plan id, stays as the
// caller set it. Texts go out as UTF-8, matching InfoUtf8 on the way in.
void AlarmConfigLinkInfo::GetInfo(CAlarmPlanInfo& oInfo)
{
    oInfo.nSoundEnable = m_pSoundOn->isChecked() ? 1 : 0;
    oInfo.nEnable = m_pEnable->IsChecked() ? 1 : 0;
    oInfo.lTemplateId = m_pTemplate->currentIndex() >= 0 ? m_pTemplate->currentData().toLongLong() : 0;
    oInfo.strPlanName = m_pName->text().toStdString();
    oInfo.strRemark = m_pRemark->toPlainText().toStdString();
    QString sound = m_pSoundText->text();
    ConvertExpressions(true, sound);
    oInfo.strSoundText = sound.toStdString();
}

void AlarmConfigLinkInfo::OnActiveTemplate()
{
    CServiceManager* svc = Svc();
    CPlanTemplateInfo info;
    // With no current entry the data is invalid and the lookup runs with id 0. The description
    // changes only when the service answers with success.
    if (svc && svc->TempGetInfo(m_pTemplate->currentData().toLongLong(), info) == 0)
        m_pTempDesc->setPlainText(InfoUtf8(info.strDesc));
}

bool AlarmConfigLinkInfo::CheckInput()
{
    if (m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter alarm plan name."));
        return false;
    }
    return true;
}

// Returns true when the caller should stop. Any non-zero answer counts, a missing service
// included, and its error has been shown by then.
bool AlarmConfigLinkInfo::CheckAlarmNameExit(long long lPlanId)
{
    CAlarmPlanInfo info;
    info.lPlanId = lPlanId;
    info.strPlanName = m_pName->text().toStdString();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->CheckAlarmNameExit(info) : kSvcMissing;
    if (rc == 0)
        return false;
    ShowSvcError(rc);
    return true;
}

int AlarmConfigLinkInfo::GetTemplateIndex() const
{
    return m_pTemplate->currentIndex();
}

// Leaves no entry current: GetTemplateIndex then gives -1 and GetInfo writes template 0.
void AlarmConfigLinkInfo::ClearTemplate()
{
    m_pTemplate->setCurrentIndex(-1);
}

void AlarmConfigLinkInfo::ConvertExpressions(bool bToStored, QString& strText)
{
    const QStringList names = m_mapExpr.values();
    strText = bToStored ? AlarmPlanLogic::ToStoredForm(strText, names) : AlarmPlanLogic::ToShownForm(strText, names);
}

void AlarmConfigLinkInfo::RefreshExpressionMenu()
{
    m_pMenu->clear();
    const QString content = m_pSoundText->text();
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it) {
        const QString expr = QStringLiteral("${") + it.value() + QLatin1Char('}');
        // An expression already in the text is left out, so the menu can insert it only once;
        // deleting it from the text brings it back through OnSoundTextChanged.
        if (!content.contains(expr))
            m_pMenu->addAction(expr);
    }
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    RefreshExpressionMenu();
}

void AlarmConfigLinkInfo::OnTriggered(QAction* pAction)
{
    if (!pAction) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/alarmconfig_linkinfo", 336, QStringLiteral("action is null"));
        return;
    }
    const QString t = m_pSoundText->text();
    const int cursor = m_pSoundText->cursorPosition();
    // Inserts at the cursor: "ab" with the cursor at 1 becomes "a${Device}b". The changed text
    // makes RefreshExpressionMenu clear the menu, which deletes the actions it owns, so pAction
    // must not be used after this statement.
    m_pSoundText->setText(t.left(cursor) + pAction->text() + t.mid(cursor));
    m_pSoundText->end(false);
}
