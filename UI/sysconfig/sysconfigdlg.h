#pragma once
// The client's settings window: a tree of three groups on the left chooses
// one of eleven pages on the right; Default, OK, Cancel and Apply below.
// Openers build it as a local object with the page to show first, run it
// with exec() and destroy it; every opening builds the pages afresh, and
// each page reads its record as it is built.

#include "framework/dialogex.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtWidgets/QStyledItemDelegate>

class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SysConfigAlarm;
class SysConfigAttribute;
class SysConfigLog;
class SysConfigMail;
class SysConfigPic;
class SysConfigPrevention;
class SysConfigRec;
class SysConfigService;
class SysConfigStart;
class SysConfigVideo;
class sysConfig_Maintenance;

// Stack indices, which openers pass as the page shown first.
enum SysConfigPage
{
    SYSCFG_PAGE_VIDEO = 0,
    SYSCFG_PAGE_SNAPSHOT = 1,
    SYSCFG_PAGE_RECORDING = 2,
    SYSCFG_PAGE_STARTUP = 3,
    SYSCFG_PAGE_ALARM = 4,
    SYSCFG_PAGE_LOG = 5,
    SYSCFG_PAGE_MAINTENANCE = 6,
    SYSCFG_PAGE_SERVICE = 7,
    SYSCFG_PAGE_EMAIL = 8,
    SYSCFG_PAGE_PREVENTION = 9,
    SYSCFG_PAGE_ATTRIBUTE = 10,
    SYSCFG_PAGE_COUNT = 11
};

class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit SysConfigDlg(int nPage, QWidget* parent = nullptr);
    ~SysConfigDlg() override;

    // Saves the pages in their two groups; 0 when every page saved or had
    // nothing to save.
    int SaveAllConfig();
    // The pages' checks of what was typed (recording, start-up, mail):
    // false after the note, with the page at fault shown.
    bool CheckInput();
    // A tree row's title by key, empty when the key is absent.
    QString GetItemTitle(int nKey) const;

    // For tests and the gallery.
    QTreeWidget* Tree() const { return m_pTree; }
    QStackedWidget* Stack() const { return m_pStack; }
    QWidget* Page(int nIndex) const;
    CustomSecBtn* DefaultButton() const { return m_pBtnDefault; }

private slots:
    void showSelectedView(QTreeWidgetItem* pItem, int nColumn);
    // The page of a row (a group's first), without opening or closing it.
    void ShowPageOf(QTreeWidgetItem* pItem, int nColumn);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnApply_clicked();
    void on_btnDefault_clicked();

private:
    void BuildForm();
    QTreeWidgetItem* AddGroup(int nGroupKey, const std::vector<int>& vecItemKeys);
    // The row of a page made current without selecting it.
    void MarkCurrentRow(int nPage);
    // OK and Apply: 0 when saved.
    int Save();
    // The titles of the pages whose record could not be read.
    QStringList UnreadPages() const;

    QTreeWidget* m_pTree = nullptr;
    QStackedWidget* m_pStack = nullptr;
    CustomSecBtn* m_pBtnDefault = nullptr;
    CustomMainBtn* m_pBtnOK = nullptr;
    CustomComBtn* m_pBtnCancel = nullptr;
    CustomMainBtn* m_pBtnApply = nullptr;

    SysConfigVideo* m_pVideo = nullptr;
    SysConfigPic* m_pPic = nullptr;
    SysConfigRec* m_pRec = nullptr;
    SysConfigStart* m_pStart = nullptr;
    SysConfigLog* m_pLog = nullptr;
    sysConfig_Maintenance* m_pMaintenance = nullptr;
    SysConfigAlarm* m_pAlarm = nullptr;
    SysConfigService* m_pService = nullptr;
    SysConfigMail* m_pMail = nullptr;
    SysConfigPrevention* m_pPrevention = nullptr;
    SysConfigAttribute* m_pAttribute = nullptr;

    QMap<int, QString> m_mapTitle;
};

// Paints the settings tree's rows: 40 px high, the theme's row colours, a
// fold picture on group rows and a bar beside the selected row.
class SysConfigTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SysConfigTreeDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
