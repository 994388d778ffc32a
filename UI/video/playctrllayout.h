#pragma once
// The pop-up from which the user chooses the pane layout of a play area: the
// standard layouts as numbered buttons, "M*N" on pages that list it and, where
// allowed, the custom layouts with an entry that opens their editor. It only
// reports the chosen id; the page applies it. Opened from a button that has
// the keyboard, it takes the keyboard at its first entry: Tab and the arrows
// walk the entries, Enter or Space picks one, Escape closes it.

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>

class QGridLayout;
class QIcon;
class QLabel;
class VideoCtrlPanelBtn;

// One standard entry: a picture button above its label.
class GridItemWidget : public QWidget
{
public:
    GridItemWidget(const QString& strText, const QString& strBtnName);

    VideoCtrlPanelBtn* pBtn;
    QLabel* pLabel;
};

// One custom layout: its miniature above its window count.
class GridCustomWidget : public QWidget
{
    Q_OBJECT
public:
    GridCustomWidget(uint nCount, const QIcon& icon, int nLayoutId);

    void SetData(uint nCount, const QIcon& icon);
    int GetLayoutId() const { return nLayoutId; }

signals:
    void customlayout_clicked(quint32 nLayoutId);

public slots:
    void OnCustomCliked();

private:
    VideoCtrlPanelBtn* pBtn;
    QLabel* pLabel;
    int nLayoutId;
};

class PlayCtrlLayout : public QWidget
{
    Q_OBJECT
public:
    PlayCtrlLayout(QWidget* parent, bool bAllowCustom);
    ~PlayCtrlLayout() override;

    // The standard entries to offer, in any order (-1 ignored; 21 adds "M*N").
    // The entries are made when the picker is first shown (or MakeEntries).
    void SetLayoutList(const QList<VIDEO_LAYOUT_E>& listLayout);
    void MakeEntries();
    // Hidden when shown; else shown at its own size 5 px above pAnchor, its
    // left edge on the anchor's.
    void ToggleAbove(QWidget* pAnchor);

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnBtnMNClicked();
    void OnBtn1Clicked();
    void OnBtn2Clicked();
    void OnBtn3Clicked();
    void OnBtn4_1Clicked();
    void OnBtn4_2Clicked();
    void OnBtn5_1Clicked();
    void OnBtn5_2Clicked();
    void OnBtn6Clicked();
    void OnBtn7Clicked();
    void OnBtn8Clicked();
    void OnBtn9Clicked();
    void OnBtn10_1Clicked();
    void OnBtn10_2Clicked();
    void OnBtn13Clicked();
    void OnBtn16Clicked();
    void OnBtn17Clicked();
    void OnBtn25Clicked();
    void OnBtn32Clicked();
    void OnBtn36Clicked();
    void OnBtn64Clicked();
    void OnBtnCustomLayoutClicked(quint32 iId);
    void OnClickBtn(VIDEO_LAYOUT_E enLayout);
    void OnBtnCustomEditClicked();

private:
    struct CustomEntry
    {
        int nLayoutId = -1;
        GridCustomWidget* pButton = nullptr;
    };

    void BuildForm();
    void PlaceEntries();
    void RebuildCustom();
    void ClearCustom();
    void Choose(VIDEO_LAYOUT_E enLayout);

    // The form.
    QGridLayout* gridLayout_2 = nullptr;
    QWidget* widget = nullptr;
    QLabel* lable_custom = nullptr;
    QGridLayout* gridlayout_custom = nullptr;
    QLabel* label = nullptr;
    QGridLayout* gridLayout = nullptr;

    GridItemWidget* pItemMN = nullptr;
    GridItemWidget* pItemEdit = nullptr;
    QMap<VIDEO_LAYOUT_E, GridItemWidget*> mapItems;
    QList<CustomEntry*> listCustom;
    QList<VIDEO_LAYOUT_E> listLayout;
    bool bAllowCustom;
};
