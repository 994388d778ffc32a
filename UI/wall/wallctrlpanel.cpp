/*
 * Offers the commands for the current wall scene as two rows of buttons. SetCurScene sets the
 * scene they act on, and UpdateButtons derives from it which buttons can be used. Open, close and
 * the batch buttons call the scene directly, while Save Scene is passed on as a signal. The
 * handlers that call the scene check first that there is one and otherwise only log.
 */
#include "wall/wallctrlpanel.h"

#include "wall/wall_scene.h"

#include "core/syslog.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kCtrlPanelLogSource = "UI/wallctrlpanel";
}

WallCtrlPanel::WallCtrlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlPanel"));
    // Two rows: the scene and window commands, then the batches.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(8);
    auto* batchRow = new QHBoxLayout;
    batchRow->setSpacing(8);
    rows->addLayout(layout);
    rows->addLayout(batchRow);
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
    m_pBtnSplice = new CustomComBtn(this);
    m_pBtnSplice->setObjectName(QStringLiteral("btnSplitJointPanel"));
    m_pBtnSplice->setText(tr("Splice Screens"));
    m_pBtnSplice->setToolTip(tr("Splice Screens"));
    // The page opens the splice dialog.
    layout->addWidget(m_pBtnSplice);
    // One row per batch button: object name, text and the scene method it runs. QT_TR_NOOP only
    // marks the text for translation; tr looks it up when the button is made.
    const struct
    {
        const char* name;
        const char* text;
        void (WallScene::*run)();
    } batch[] = {{"btnStartAll", QT_TR_NOOP("Start All Decoding"), &WallScene::PlaySelected},
                 {"btnStopAll", QT_TR_NOOP("Stop All Decoding"), &WallScene::StopSelected},
                 {"btnLockAll", QT_TR_NOOP("Lock All Windows"), &WallScene::LockAllWindows},
                 {"btnUnlockAll", QT_TR_NOOP("Unlock All Windows"), &WallScene::UnlockAllWindows}};
    for (const auto& b : batch) {
        auto* button = new CustomComBtn(this);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        button->setToolTip(tr(b.text));
        // Copied out of the table and captured by value, because the table is gone when the
        // constructor returns and the clicks come later.
        const auto run = b.run;
        connect(button, &QPushButton::clicked, this, [this, run] {
            if (!m_pCurScene) {
                SYS_LOG_AT(4, kCtrlPanelLogSource, __LINE__, QStringLiteral("pCurScene is null"));
                return;
            }
            (m_pCurScene.data()->*run)();
        });
        m_listBatch.append(button);
        batchRow->addWidget(button);
    }
    batchRow->addStretch(1);
    layout->addWidget(m_pBtnOpen);
    layout->addWidget(m_pBtnClose);
    layout->addStretch(1);
    // Connects on_btnOpen_clicked and on_btnClose_clicked through the names btnOpen and btnClose,
    // which the two buttons carry only up to this point.
    QMetaObject::connectSlotsByName(this);
    // The final names are set after the connection, which survives a rename. Set any earlier, they
    // would match no slot and both buttons would do nothing.
    m_pBtnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    m_pBtnClose->setObjectName(QStringLiteral("btnClosePanel"));
    UpdateButtons();
}

void WallCtrlPanel::SetCurScene(WallScene* pScene)
{
    // A null scene is accepted and leaves the buttons disabled.
    m_pCurScene = pScene;
    UpdateButtons();
}

void WallCtrlPanel::UpdateButtons()
{
    // The scene pointer is tested first, as the later conditions call through it. The result is a
    // snapshot: after a change of wall or operating mode this method has to run again.
    const bool enabled = m_pCurScene && m_pCurScene->GetWallInfo().lWallId > 0
                         && m_pCurScene->GetOperateMode() != WallScene::OperateView;
    // Opening by coordinates also needs a wall with an open mode other than 0; in mode 0 this
    // button is grey while Close All Windows stays usable.
    m_pBtnOpen->setEnabled(enabled && m_pCurScene->GetCapability().nOpenWndMode != 0);
    m_pBtnClose->setEnabled(enabled);
    m_pBtnSave->setEnabled(enabled);
    // Only walls whose windows may span screens are spliced.
    m_pBtnSplice->setVisible(m_pCurScene && m_pCurScene->GetCapability().nOpenWndMode == 2
                             && m_pCurScene->GetCapability().nLayerSupport == 0);
    // Visibility follows the wall's capability and enabling follows the mode, so in OperateView a
    // wall that can be spliced shows the button greyed.
    m_pBtnSplice->setEnabled(enabled);
    for (CustomComBtn* button : qAsConst(m_listBatch))
        button->setEnabled(enabled);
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
