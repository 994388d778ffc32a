/*
 * Keeps a half-transparent strip with an add button hidden inside the label and shows it while the
 * mouse is over a label whose type allows adding. A click reaches the slot without arguments,
 * which either emits a signal to the label's owner (types 8 and 9) or calls a handler registered
 * for the whole program. Picture, type and mode must therefore be set before the click.
 */
#include "customlabel.h"

#include "custombtn.h"

#include "core/syslog.h"
#include "beans/Face.h"

#include <QtWidgets/QGraphicsOpacityEffect>

namespace {
// Shared by all labels and null until registered; a later registration replaces the earlier one.
CustomLabel::AccessAddHandler s_accessAdd = nullptr;
CustomLabel::FaceAddHandler s_faceAdd = nullptr;
}

void CustomLabel::SetFaceAddHandler(FaceAddHandler fn)
{
    s_faceAdd = fn;
}

void CustomLabel::SetAccessAddHandler(AccessAddHandler fn)
{
    s_accessAdd = fn;
}

CustomLabel::CustomLabel(QWidget* parent) : QLabel(parent)
{
    m_pHoverFrame = new QWidget(this);
    m_pHoverFrame->setObjectName(QStringLiteral("AddFaceToLibWdt"));
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.5);
    m_pHoverFrame->setGraphicsEffect(effect);
    m_pBtnAdd = new CustomBtn(m_pHoverFrame);
    m_pBtnAdd->setObjectName(QStringLiteral("PicAddSnapToLibBtn"));
    m_pBtnAdd->setToolTip(tr("Add To Face Lib"));
    m_pHoverFrame->hide();
    // The slot has two overloads, so the one without arguments is picked by name; the button's
    // checked flag is dropped.
    connect(m_pBtnAdd, &QPushButton::clicked, this, QOverload<>::of(&CustomLabel::slotAddFaceToLib));
}

CustomLabel::~CustomLabel()
{
    // The button is a child of the frame, so it goes first: deleting the frame would already
    // destroy it and leave this pointer dangling.
    delete m_pBtnAdd;
    delete m_pHoverFrame;
}

bool CustomLabel::HasAddAction(int nType)
{
    return nType == 2 || nType == 3 || nType == 8 || nType == 9;
}

void CustomLabel::SetPicFile(const CPicFile& oPic)
{
    m_oPic = oPic;
}

void CustomLabel::SetLabelType(int nType)
{
    m_nLabelType = nType;
}

void CustomLabel::SetPicSize(int nWidth, int nHeight)
{
    m_nPicWidth = nWidth;
    m_nPicHeight = nHeight;
}

void CustomLabel::SetAccessMode(bool bAccess)
{
    m_bAccessMode = bAccess;
}

void CustomLabel::enterEvent(QEvent* event)
{
    m_pHoverFrame->resize(width(), 30);
    if (HasAddAction(m_nLabelType)) {
        // On a label 102 high the 30-pixel strip starts at y = 72.
        m_pHoverFrame->move(0, height() - m_pHoverFrame->height());
        // Shown first: a first show may still resize the button to its style.
        m_pHoverFrame->show();
        m_pBtnAdd->move((m_pHoverFrame->width() - m_pBtnAdd->width()) / 2,
                        (m_pHoverFrame->height() - m_pBtnAdd->height()) / 2);
    }
    QLabel::enterEvent(event);
}

void CustomLabel::leaveEvent(QEvent* event)
{
    m_pHoverFrame->hide();
    QLabel::leaveEvent(event);
}

void CustomLabel::slotAddFaceToLib()
{
    const bool bOwner = m_nLabelType == 8 || m_nLabelType == 9;
    if (m_bAccessMode) {
        CFaceInfo info;
        info.oPic.strFileName = m_oPic.strFileName;
        info.oPic.baData = m_oPic.baData;
        info.oPic.strPath = m_oPic.strPath;
        // The info is a local object passed by reference, so a receiver that needs it after the
        // call has to copy it.
        if (bOwner)
            emit sigBtnAddFaceToLibClick(info);
        else
            slotAddFaceToLib(info);
        return;
    }
    if (bOwner) {
        emit sigBtnAddFaceToLibClick(m_oPic);
        return;
    }
    if (s_faceAdd) {
        s_faceAdd(m_oPic, this);
        return;
    }
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Face library wizard not available [%1]").arg(m_nLabelType));
}

void CustomLabel::slotAddFaceToLib(CFaceInfo& oInfo)
{
    if (oInfo.lFaceId <= 0) {
        // A person not yet in any library.
        if (oInfo.strPersonCode.isEmpty())
            oInfo.strName.clear();
    } else if (oInfo.listLibId.empty()) {
        // A stored face without a library list gets its own library as the only entry, so lLibId 5
        // gives {5}; the caller's object is changed.
        oInfo.listLibId.push_back(oInfo.lLibId);
    }
    if (s_accessAdd) {
        s_accessAdd(oInfo, this);
        return;
    }
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Access person dialog not available [%1]").arg(oInfo.lFaceId));
}
