#pragma once
// A snapshot label that, for some kinds of card, offers "Add To Face Lib"
// along its bottom edge while the mouse is over it.

#include "beans/Common.h"

#include <QtWidgets/QLabel>

class CFaceInfo;

class CustomBtn;

class CustomLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomLabel(QWidget* parent);
    ~CustomLabel() override;

    void SetPicFile(const CPicFile& oPic);
    void SetLabelType(int nType);
    void SetPicSize(int nWidth, int nHeight);
    void SetAccessMode(bool bAccess);

    const CPicFile& PicFile() const { return m_oPic; }
    QWidget* HoverFrame() const { return m_pHoverFrame; }
    CustomBtn* AddButton() const { return m_pBtnAdd; }
    // Types whose cards offer the add action.
    static bool HasAddAction(int nType);
    // The access pages' add flow (person dialog, then library choice); the
    // pages register it when they are loaded.
    using AccessAddHandler = void (*)(CFaceInfo& oFace, QWidget* pParent);
    static void SetAccessAddHandler(AccessAddHandler fn);
    // The face pages' wizard for a snapshot; registered the same way.
    using FaceAddHandler = void (*)(const CPicFile& oPic, QWidget* pParent);
    static void SetFaceAddHandler(FaceAddHandler fn);

signals:
    void sigBtnAddFaceToLibClick(CPicFile& oSnaplittlePic);
    void sigBtnAddFaceToLibClick(CFaceInfo& oFaceInfo);

public slots:
    void slotAddFaceToLib();
    void slotAddFaceToLib(CFaceInfo& oInfo);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CPicFile m_oPic;
    CustomBtn* m_pBtnAdd = nullptr;
    QWidget* m_pHoverFrame = nullptr;
    int m_nLabelType = 0;
    int m_nPicWidth = 0;
    int m_nPicHeight = 0;
    bool m_bAccessMode = false;
};
