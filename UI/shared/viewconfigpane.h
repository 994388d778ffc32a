#pragma once
// One pane of the view editor's grid: shows what the pane of the view will
// play ("Live: <channel>" or "Sequence: <resource>"), accepts cameras and
// sequence resources dragged from the editor's trees and batches of checked
// channels, and offers a close button while the mouse is over a bound pane.
// Every change goes to the editor by signal; the pane stores nothing.

#include "beans/View.h"
#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <QtCore/QMetaType>

class QLabel;
class WallGrid;
class WallPaneStatus;

class ViewConfigPane : public QWidget
{
    Q_OBJECT
public:
    explicit ViewConfigPane(QWidget* parent);

    void SetRes(const CViewRes& oRes);
    CViewRes GetRes() const { return m_oRes; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    bool IsBound() const { return m_bBound; }
    void SetBound(bool bBound) { m_bBound = bBound; }
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    QString FullText() const { return m_strText; }
    QLabel* Label() const { return m_pLabel; }
    WallPaneStatus* StatusBar() const { return m_pStatus; }

signals:
    void bind_res(ViewConfigPane* pPane, CViewRes oRes);
    void sel_pane(ViewConfigPane* pPane);
    void del_res(CViewRes oRes);
    void batch_add(QList<CHN_ID>& listChn, int nStream, int nPane);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateText();
    void UpdateStyle();
    void ElideText();
    void PlaceStatus();

    WallGrid* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
    bool m_bSelected = false;
    QString m_strText;
    CViewRes m_oRes;
    int m_nNumber = 0;
    WallPaneStatus* m_pStatus = nullptr;
    bool m_bBound = false;
};

Q_DECLARE_METATYPE(CViewRes)
