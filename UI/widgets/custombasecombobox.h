#pragma once
// The kit's combo boxes. Their lists open as frameless, shadowless,
// translucent pop-ups one pixel below where Qt puts them, so that only the
// skin's style sheet draws the frame. A combo whose items can go stale
// refills them in its own showPopup, restores the choice, then calls
// CustomBaseComboBox::showPopup.

#include "core/startup_sized.h"

#include "SvcTypes.h"

#include <QtWidgets/QComboBox>

class QFrame;

class CustomBaseComboBox : public QComboBox, public StartupSized
{
    Q_OBJECT
public:
    explicit CustomBaseComboBox(QWidget* parent);

    // Shows its items in a plain list view that is laid out only when it
    // opens. Qt lays out a combo box's hidden list again at every font
    // change, and a dialog being built changes fonts several times: each
    // time every item was measured, in fonts nothing else had needed yet
    // (the Chinese names of the language and area lists).
    void UseListView();
    // Shows its items in a plain QListView (so the skins' item rules apply),
    // made as the list first opens: made with the combo box, the view and
    // the pop-up it lives in cost more than the combo box itself.
    void UsePlainListOnOpen() { m_bPlainListOnOpen = true; }
    // Takes part in the start-up's kept size hints (see StartupSized): for
    // the login dialog, whose language list names each language in its own
    // script.
    void KeepStartupSizes() { m_bKeepsStartupSizes = true; }
    void showPopup() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QString StartupSizeKey() const override;
    void UseKeptSizes(const QSize& hint, const QSize& minimum) override;

protected:
    // The pop-up's window, made now if need be and dressed as the kit's.
    QWidget* PopupWindow();
    // As QComboBox, with a choice wider than the box cut with an ellipsis
    // rather than mid-letter (a screen's ratio changes text widths).
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QWidget* m_pDressedPopup = nullptr;
    bool m_bKeepsStartupSizes = false;
    bool m_bPlainListOnOpen = false;
    QSize m_keptHint;
    QSize m_keptMinimum;
};

// Opens its list by itself on its first focus (a table cell editor: the
// first click both creates it and shows the choices).
class StreamComobox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit StreamComobox(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QFrame* m_pPopupFrame = nullptr;
    bool m_bOpenOnFocus = true;
};

// The PTZ presets of one channel, reloaded from the service at every opening.
class PresetComboBox : public StreamComobox
{
    Q_OBJECT
public:
    PresetComboBox(CHN_ID lChnId, QWidget* parent);

    void showPopup() override;

private:
    CHN_ID m_lChnId = 0;
};

// Identity-document types: 0 ID card, 2 passport, 3 driver's licence, 99 other.
class CbxIdType : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit CbxIdType(QWidget* parent);

    void SetIdType(int nCode);
    int GetIdType();
};
