#pragma once
// The kit's push buttons. The style classes add nothing but their class
// name, by which the skin's style sheet gives each kind its own look. The
// picture buttons show theme pictures taken by style id and reload them when
// the skin changes (event 134 of group 36).

#include "Observer.h"
#include "core/service_events.h"

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

class CEventBean;

// Keeps a text button at least as wide as its text and icon need. The
// skin's minimum width for text buttons is set on the button itself, and a
// set minimum wins over the size hint in a layout: a button between
// stretching neighbours would lose its text's end when its window is made
// small, the sooner in a longer language.
void KeepTextWidth(QPushButton* pButton);

class CustomBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomBtn(QWidget* parent);
};

// Primary action.
class CustomMainBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomMainBtn(QWidget* parent);
};

// Secondary action.
class CustomSecBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomSecBtn(QWidget* parent);
};

// Ordinary action.
class CustomComBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomComBtn(QWidget* parent);
};

// Text shown as a link.
class CustomLinkBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomLinkBtn(QWidget* parent);
};

class CustomIconBtn;

// A tool bar's picture button with its text: 30 px high, 24 px pictures
// (none when nNormal is negative).
CustomIconBtn* MakeToolbarButton(QWidget* parent, const char* szName, const QString& strText, int nNormal,
                                 int nActive, int nDisabled);

// Normal, active (hover, checked, open menu) and disabled picture.
class CustomIconBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomIconBtn(QWidget* parent);
    ~CustomIconBtn() override;

    void SetIconIds(int nNormalId, int nActiveId, int nDisabledId);
    void SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);

signals:

public slots:
    void slotShowMenu();
    void slotHideMenu();

private slots:
    void onEventReport(const SvcEvent& ev);
    void slotCheckStatusChange();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RebuildIcons();
    void ShowLeaveIcon();

    QSize m_sizePic{24, 24};
    QIcon m_iconNormal;
    QIcon m_iconActive;
    QIcon m_iconDisabled;
    int m_nNormalId = 671;
    int m_nActiveId = 671;
    int m_nDisabledId = 671;
    bool m_bMenuShown = false;
};

// A picture button without checked state and menu flag.
class CustomPicBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomPicBtn(QWidget* parent);
    ~CustomPicBtn() override;

    void SetIconIds(int nNormalId, int nActiveId, int nDisabledId);
    void SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);

signals:

private slots:
    void onEventReport(const SvcEvent& ev);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    void RebuildIcons();

private:
    QSize m_sizePic{24, 24};
    QIcon m_iconNormal;
    QIcon m_iconActive;
    QIcon m_iconDisabled;
    int m_nNormalId = 671;
    int m_nActiveId = 671;
    int m_nDisabledId = 671;
};

// A picture button that takes the size of its normal picture.
class CustomTranPicBtn : public CustomPicBtn
{
    Q_OBJECT
public:
    explicit CustomTranPicBtn(QWidget* parent);

    void SetIconIds(int nNormalId, int nActiveId, int nDisabledId);
};
