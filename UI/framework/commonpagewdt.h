#pragma once
// Paging bar under record tables whose results come page by page: the total,
// previous / next, up to nine page buttons around the current page with gap
// buttons for the pages left out, a per-page choice and a go-to field. It
// holds no records: a chosen page is emitted as (first record, page size),
// and the page tells the bar the new total.

#include <QtWidgets/QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CommonPageWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPageWdt(QWidget* parent = nullptr);
    ~CommonPageWdt() override;

    void SetPerPageList(const QList<int>& listPerPage);
    int GetPerPageNum() const;
    // Shows the bar for a total of 1 or more, hides it below; the current
    // page is kept within the new page count.
    void SetTotalCount(int nTotal);
    int GetTotalCount() const { return m_nTotal; }
    int GetCurPage() const { return m_nCurPage; }
    void SetCurPage(int nPage) { m_nCurPage = nPage; }
    int GetPageCount() const { return m_nPageCount; }
    void SetFirstPage();
    void ResetPaging();
    void SetPerPageVisible(bool bVisible);
    void UpdatePageBtns();
    void SetBtnState();
    // Which button layout (0..11) the bar shows.
    int GetLayout() const { return m_nLayout; }

signals:
    void sigPageChange(int ulStartItem, int lPerNumber);
    void sigPerNumberChange();

private slots:
    void slotBtn0Clicked();
    void slotBtn1Clicked();
    void slotBtn2Clicked();
    void slotBtn3Clicked();
    void slotBtn4Clicked();
    void slotBtn5Clicked();
    void slotBtn6Clicked();
    void slotBtn7Clicked();
    void slotBtn8Clicked();
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotCurrentPageEdit();

private:
    void PageBtnClicked(int nIndex);
    void GoTo(int nPage);

    int m_nLayout = 0;
    QPushButton* m_pageBtns[9] = {};
    int m_nCurPage = 1;
    int m_nPageCount = 1;
    int m_nTotal = 0;

    QLabel* m_pLabTotal = nullptr;
    QPushButton* m_pBtnPre = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QComboBox* m_pCombo = nullptr;
    QLabel* m_pLabGo = nullptr;
    QLineEdit* m_pEdit = nullptr;
    QLabel* m_pLabPage = nullptr;
};
