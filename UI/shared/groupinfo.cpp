#include "groupinfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxNameLength = 64;
}

GroupInfo::GroupInfo(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupInfo"));
    setWindowTitle(tr("Group Info"));
    resize(318, 192);
    setMinimumSize(318, 192);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 30, 0, 0);
    outer->addStretch();
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("oGroupInfoLabel"));
    row->addWidget(label);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oGroupInfoAddEdit"));
    m_pName->setMinimumWidth(200);
    row->addWidget(m_pName);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("oOkBtn"));
    m_pOk->setText(tr("Add"));
    m_pOk->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("oCancelBtn"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);

    QMetaObject::connectSlotsByName(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    m_pName->SetInputRule(1, kMaxNameLength, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(m_pOk);
}

GroupInfo::~GroupInfo() = default;

void GroupInfo::SetName(const QString& strName)
{
    m_pName->setText(strName.left(kMaxNameLength));
    m_pOk->setText(tr("OK"));
}

QString GroupInfo::GetName() const
{
    return m_pName->text();
}

void GroupInfo::on_oOkBtn_clicked()
{
    if (m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The name cannot be empty."));
        return;
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked()
{
    close();
}

bool GroupInfo::IsReservedGroupName(const QString& strName)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    std::list<CGroupBean> groups;
    // Unread, the name is refused: it might be the unnamed group's.
    if (ShowSvcFailure(svc->GroupQueryElement(groups, 1)))
        return true;
    for (const CGroupBean& group : groups)
        if (group.strName.empty())
            return strName.compare(tr("Default Group"), Qt::CaseInsensitive) == 0;
    return false;
}
