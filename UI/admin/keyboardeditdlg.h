#pragma once
// Editing one network-keyboard mapping: the resource is shown, the keyboard
// number (and a camera's stream) may change. A number another mapping of
// the same kind uses is refused; the number the mapping had is never a
// conflict with itself. The dialog writes nothing: it hands the edited
// record to its tab, which writes it.

#include "framework/dialogex.h"

#include "beans/Session.h"

#include <QtCore/QList>

class CustomBaseComboBox;
class CustomEdit;
class CustomMainBtn;
class QLabel;
class QLineEdit;

class KeyboardModDlgBase : public DialogEx
{
    Q_OBJECT
public:
    // nMaxNo: the highest keyboard number; bStream: a stream row for cameras.
    KeyboardModDlgBase(QWidget* parent, int nMaxNo, bool bStream);
    CustomMainBtn* OkButton() const { return btnOK; }

protected slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    // Shows the number and the resource's name, keeps the numbers in use.
    void Fill(int nKeyboardNo, const QString& strName, const QList<int>& listUsed);
    // The accepted number (and stream index): build the record and emit it.
    virtual void Deliver(int nKeyboardNo, int nStreamType) = 0;
    virtual QString EmptyNumberText() const;

    CustomEdit* keyboardCode = nullptr;
    QLineEdit* m_pName = nullptr;
    QLabel* m_pNameLabel = nullptr;
    CustomBaseComboBox* cbxStreamType = nullptr;
    CustomMainBtn* btnOK = nullptr;

private:
    QList<int> m_listUsed;
    int m_nOpeningNo = -1;
};

class KeyboardCamModifyDlg : public KeyboardModDlgBase
{
    Q_OBJECT
public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);
    void SetCurrentCamInfo(const CNetKBCameraInfo& oInfo, QList<int> listUsed);

signals:
    void sendCurrentCamInfo(CNetKBCameraInfo oInfo);

protected:
    void Deliver(int nKeyboardNo, int nStreamType) override;
    QString EmptyNumberText() const override;

private:
    CHN_ID m_lChnId = -1;
};

class KeyboardHVWallModDlg : public KeyboardModDlgBase
{
    Q_OBJECT
public:
    explicit KeyboardHVWallModDlg(QWidget* parent = nullptr);
    void SetCurrentWallInfo(const CNetKBHVWallInfo& oInfo, QList<int> listUsed);

signals:
    void sendCurrentWallInfo(CNetKBHVWallInfo& oInfo);

protected:
    void Deliver(int nKeyboardNo, int nStreamType) override;

private:
    WALL_ID m_lWallId = -1;
};

class KeyboardSeqResModDlg : public KeyboardModDlgBase
{
    Q_OBJECT
public:
    explicit KeyboardSeqResModDlg(QWidget* parent = nullptr);
    void SetCurrentSeqResInfo(const CNetKBSeqResInfo& oInfo, QList<int> listUsed);

signals:
    void sendCurrentSeqResInfo(CNetKBSeqResInfo& oInfo);

protected:
    void Deliver(int nKeyboardNo, int nStreamType) override;

private:
    long long m_lSeqResId = -1;
};
