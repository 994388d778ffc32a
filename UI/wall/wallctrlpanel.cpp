#include "wall/wallctrlpanel.h"

#include "wall/wall_scene.h"

#include "core/syslog.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QHBoxLayout>

namespace {
const char* const kCtrlPanelLogSource = "UI/wallctrlpanel";
}

WallCtrlPanel::WallCtrlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_pBtnOpen = new CustomComBtn(this);
    m_pBtnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_pBtnOpen->setText(tr("Open Window by Coordinates"));
    m_pBtnOpen->setToolTip(tr("Open Window by Coordinates"));
    m_pBtnClose = new CustomComBtn(this);
    m_pBtnClose->setObjectName(QStringLiteral("btnClose"));
    m_pBtnClose->setText(tr("Close All Windows"));
    m_pBtnClose->setToolTip(tr("Close All Windows"));
    m_pBtnSave = new CustomComBtn(this);
    m_pBtnSave->setObjectName(QStringLiteral("btnSaveScene"));
    m_pBtnSave->setText(tr("Save Scene"));
    m_pBtnSave->setToolTip(tr("Save Scene"));
    connect(m_pBtnSave, &QPushButton::clicked, this, &WallCtrlPanel::save_scene);
    layout->addWidget(m_pBtnSave);
    layout->addWidget(m_pBtnOpen);
    layout->addWidget(m_pBtnClose);
    layout->addStretch(1);
    QMetaObject::connectSlotsByName(this);
    m_pBtnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    m_pBtnClose->setObjectName(QStringLiteral("btnClosePanel"));
    UpdateButtons();
}

void WallCtrlPanel::SetCurScene(WallScene* pScene)
{
    m_pCurScene = pScene;
    UpdateButtons();
}

void WallCtrlPanel::UpdateButtons()
{
    const bool enabled = m_pCurScene && m_pCurScene->GetWallInfo().lWallId > 0
                         && m_pCurScene->GetOperateMode() != WallScene::OperateView;
    m_pBtnOpen->setEnabled(enabled && m_pCurScene->GetCapability().nOpenWndMode != 0);
    m_pBtnClose->setEnabled(enabled);
    m_pBtnSave->setEnabled(enabled);
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (!m_pCurScene) {
        SYS_LOG_AT(4, kCtrlPanelLogSource, __LINE__, QStringLiteral("pCurScene is null"));
        return;
    }
    m_pCurScene->OpenWindowByInfo();
}

void WallCtrlPanel::on_btnClose_clicked()
{
    if (!m_pCurScene) {
        SYS_LOG_AT(4, kCtrlPanelLogSource, __LINE__, QStringLiteral("pCurScene is null"));
        return;
    }
    m_pCurScene->DeleteWindows();
}
