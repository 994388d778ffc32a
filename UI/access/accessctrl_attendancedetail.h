#pragma once
// "In & Out Details": one person's passes of one day (every door), a page at
// a time with the photo taken at each pass, beside the person's name,
// person ID, department and registered photo.

#include "framework/dialogex.h"

#include "beans/Common.h"
#include "beans/Access.h"

#include <list>

class CommonPageControlWdt;
class PictureEnlarge;
class QLabel;
class QTableWidget;

class CAccessctrlAttendanceDetail : public DialogEx
{
    Q_OBJECT
public:
    CAccessctrlAttendanceDetail(const CAttendanceRecord& oRecord, QWidget* parent = nullptr);
    ~CAccessctrlAttendanceDetail() override;

    // For tests and the gallery.
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    QTableWidget* Table() const { return tableWidget; }
    CommonPageControlWdt* PageBar() const { return widget_bottom; }
    PictureEnlarge* Photo() const { return widget; }
    QStringList LabelTexts() const;

private slots:
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);

private:
    void BuildForm();
    void InitCtrl();
    void BuildQueryCond();
    // On the record kit's worker; the dialog is busy meanwhile.
    void QueryRecords();
    void ShowRecords();
    void AddRecordRow(int nRow, const CAcsPersonInoutRrecord& oPass);

    CAttendanceRecord m_oRecord;
    CAlarmQueryCond m_oCond;
    std::list<CAcsPersonInoutRrecord> m_listPass;

    PictureEnlarge* widget = nullptr;
    QLabel* label_Name1 = nullptr;
    QLabel* label_No1 = nullptr;
    QLabel* label_Dep1 = nullptr;
    QTableWidget* tableWidget = nullptr;
    CommonPageControlWdt* widget_bottom = nullptr;
};
