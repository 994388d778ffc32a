#pragma once
// The frame the device lists share: a tool row (count, buttons, keyword), the
// table, the divider with the handle that folds the discovery panel, and the
// discovery panel itself.

#include <QtCore/QString>

class CustomIconBtn;
class DevSearchForm;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class SearchEdit;
class TableViewEx;
class QVBoxLayout;
class UnreadNote;

struct DevListFrame
{
    // Lays the frame out on pPage. A device list has the count and the
    // discovery panel; other lists have the tool row and the table only.
    explicit DevListFrame(QWidget* pPage, bool bDeviceList = true);
    // A tool button placed after those made before, 30 px high, 24 px icon
    // (none for a negative normal id).
    CustomIconBtn* AddButton(const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled);
    // The keyword field, right-aligned after the buttons.
    void FinishTools();
    // The note above the table that says the list could not be read.
    UnreadNote* AddUnreadNote(const QString& strWhat);
    // Shows or hides the discovery table and sets the handle to match.
    void ToggleDiscovery();

    QLabel* pNum = nullptr;
    SearchEdit* pKeyword = nullptr;
    TableViewEx* pTable = nullptr;
    QPushButton* pHandle = nullptr;
    DevSearchForm* pSearch = nullptr;

private:
    QWidget* m_pTools = nullptr;
    QWidget* m_pPage = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QVBoxLayout* m_pColumn = nullptr;
};
