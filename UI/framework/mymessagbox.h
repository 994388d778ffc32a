#pragma once
// The client's question and confirmation box. Ask through ShowMessage and
// test the result against 1 (first button: "Yes" or "OK"); 0 is the second
// button, 2 a box closed without an answer (title bar, Escape).
// Kinds (MessageBoxKind): "Yes" / "No", a single "OK", or "OK" / "Cancel".

#include "core/message_kinds.h"
#include "framework/dialogex.h"

#include <functional>

class CustomComBtn;
class CustomMainBtn;
class QLabel;
class QPushButton;

class MyMessagBox : public DialogEx
{
    Q_OBJECT
public:
    static MyMessagBox* GetInstance();
    static void DestroyInstance();
    // Fills the box and runs it modally; 1 for the first button, 0 otherwise.
    // A question asked while the box is already open (from a timer or an
    // alarm) gets a box of its own, so neither answer is lost.
    static int ShowMessage(int nKind, const QString& strText, const QString& strFirst = QString(),
                           const QString& strSecond = QString());

    // For tests: when set, ShowMessage fills the box and returns what the
    // responder answers instead of running it.
    using Responder = std::function<int(MyMessagBox* pBox)>;
    static void SetTestResponder(Responder responder);

    void SetMessage(int nKind, const QString& strText, const QString& strFirst, const QString& strSecond);

    // Where a box goes with the pointer at nPointerX: centred in the main
    // window's available area, or in the band of the main screen's width to
    // its right when the pointer is there.
    static QPoint CalcPos(const QRect& rcArea, int nPointerX, int nScreenWidth, const QSize& szBox);

    // The main window registers itself once it has sized itself; the
    // registration outlives the box, so a box rebuilt later (in a new
    // language, after the updates dialog) is still placed on its screen.
    static void SetMainFrame(QWidget* pFrame, int nScreenWidth);

    QWidget* pMainFrame = nullptr;
    int nScreenWidth = 0;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void slotCloseWgt();

protected:
    void reject() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    explicit MyMessagBox(QWidget* parent);
    int Ask(int nKind, const QString& strText, const QString& strFirst, const QString& strSecond);

    QPoint m_ptPress;
    bool m_bAsking = false;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pLabel = nullptr;
    CustomMainBtn* m_pBtnOK = nullptr;
    CustomComBtn* m_pBtnCancel = nullptr;
};
