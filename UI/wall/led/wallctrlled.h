#pragma once
// The "Virtual LED" page of the wall toolbar: the LED text windows of the
// scene on the canvas, one row each with Edit, Delete and Enable / Disable,
// and an add button. The page changes nothing itself: each button reports
// the LED's id, and the toolbar hands it to the canvas.

#include "framework/nofocusdelegate.h"

#include "beans/Wall.h"

#include <QtWidgets/QWidget>

#include <list>

class CustomTableWdt;
class CustomTranPicBtn;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// Draws a cell with a line along its bottom; a selected cell keeps its
// item's own text colour.
class WallLedDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit WallLedDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class WallCtrlLed : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlLed(QWidget* parent);
    ~WallCtrlLed() override;

    void SetLedList(const std::list<CVideoWallLEDBean>& listLed);

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame_3 = nullptr;
        QFrame* frame = nullptr;
        QLabel* label = nullptr;
        CustomTranPicBtn* btnadd = nullptr;
        CustomTableWdt* tableWidget = nullptr;
    };
    Form* ui = nullptr;

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID lLedId);
    void sig_DelLed(COMMON_ID lLedId);
    void sig_EnableLed(COMMON_ID lLedId, bool bEnable);

public slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    // The LED id of the row whose button sent the click; -1 when none.
    COMMON_ID SenderLedId() const;

    std::list<CVideoWallLEDBean> m_listLed;
    WallLedDelegate* m_pDelegate = nullptr;
};
