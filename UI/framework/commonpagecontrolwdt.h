#pragma once
// Paging strip under the door-access and mixed-detection record tables: the
// range on screen ("21 - 40 Total 135"), a records-per-page choice, first /
// previous / next / last and a page-number edit with the page count. It
// holds no records: page_search asks the page for a window of records, and
// the page answers with SetPageInfo.

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CommonPageControlWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPageControlWdt(QWidget* parent = nullptr);
    ~CommonPageControlWdt() override;

    void SetPerPageMap(const QMap<QString, quint32>& mapPerPage);
    void ResetPage(quint32 nPerPage);
    void SetPageInfo(quint32 nStart, quint32 nCount, quint32 nTotal);
    quint32 GetPerPageNum() const;
    quint32 GetTotalCount() const { return m_nTotal; }
    quint32 GetStartIndex() const;
    void SetPerPageNum(quint32 nPerPage);
    void SetPerPageVisible(bool bVisible);
    void SetBtnEnabled(bool bEnabled);
    quint32 GetCurPage() const { return m_nCurPage; }

signals:
    void page_search(uint ulStartItem, uint lPerNumber);

private slots:
    void OnHomeBtnClicked();
    void OnLastBtnClicked();
    void OnNextBtnClicked();
    void OnPerBtnClicked();
    void OnCurrentPageEdit();
    void OnPerPageNumChanged(int nIndex);

private:
    // The page count, as the page-count label shows it.
    quint32 PageCount() const;
    quint32 EditPage() const;
    void Ask();

    quint32 m_nCurPage = 1;
    quint32 m_nTotal = 0;
    bool m_bComboHidden = false;

    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabelTotal = nullptr;
    QLineEdit* m_pPageNumber = nullptr;
    QComboBox* m_pCombo = nullptr;
    QLabel* m_pLabelPerPage = nullptr;
    QPushButton* m_pHome = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pLast = nullptr;
    QLineEdit* m_pPageEdit = nullptr;
    QLabel* m_pLabelPageNumber = nullptr;
};
