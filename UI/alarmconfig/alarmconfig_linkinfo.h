#pragma once
// The linkage editor of the alarm configuration page: for the camera or
// device picked in the page's tree, the alarm types it can raise; for the
// type picked there, the alarm parameters and the actions the service
// carries out when that alarm comes (mail; per linked camera or device live
// view, a preset, an alarm output, the video wall). Unsaved edits are asked
// about before anything else is shown. One instance serves cameras, another
// devices.

#include "core/svc_for.h"
#include "widgets/custombasecombobox.h"

#include "beans/Common.h"
#include "beans/Alarm.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <list>

class AlarmInput;
class CustomIconBtn;
class CustomTableWdt;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QModelIndex;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

// The presets of one camera, read when the list opens.
class AlarmPresetComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    AlarmPresetComboBox(long long lResId, QWidget* parent);
    void showPopup() override;

private:
    long long m_lResId;
};

// The alarm outputs of one resource, read when the list opens.
class SwitchComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    SwitchComboBox(long long lResId, QWidget* parent);
    void showPopup() override;

private:
    long long m_lResId;
};

class AlarmConfigLinkCfg : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    void ResetSelection();
    // A failed read disables the actions; it is shown when the user chose
    // what is read, logged when a device's event read it again.
    void LoadLinkCfg(SvcFor eFor = SvcFor::User);
    bool SaveLinkCfg(bool bShowErrors);
    void CheckModified();
    void SelectAlarmType(int nType);
    void SetActionEnabled(bool bOn);
    void ShowElementFailure(int nCode);
    void SetEditEnabled(bool bOn);
    QAction* GetTypeAction(int nType) const;
    void SaveAlarmInput();
    void HideAlarmInput();

    // The action table (its rows are the panel's).
    void AddActionRow(int nRow, long long lId);
    void FillActionTable();
    bool CollectActions(CAlarmLinkActCfg& oCfg, bool bShowErrors);
    bool IsAllRowsChecked() const;

    // For the page, the gallery and the tests.
    long long CurrentElement() const { return m_lCurId; }
    int CurrentType() const { return m_nCurType; }
    QString KeyText() const { return m_strKey; }
    const CAlarmLinkActCfg& StoredRecord() const { return m_stored; }
    TreeViewEx* TypeTree() const { return m_pTree; }
    TreeModel* TypeModel() const { return m_pModel; }
    QFrame* TypeFrame() const { return m_pTypeFrame; }
    QFrame* RightFrame() const { return m_pRightFrame; }
    QTabWidget* Tabs() const { return m_pTabs; }
    CustomTableWdt* Table() const { return m_pTable; }
    QCheckBox* SendMailCheck() const { return m_pSendMail; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* CopyButton() const;
    QPushButton* AddButton() const;
    QPushButton* DeleteButton() const;
    QPushButton* MailButton() const;
    QWidget* ConfigurationWidget() const { return m_pConfigWidget; }
    AlarmInput* InputForm() const { return m_pInput; }
    // Clicks the alarm-type leaf of this type (and input number), as a user would.
    bool ClickType(int nType, int nInputNo = -1);

signals:
    void eventType(int nType);
    void alarmConfigLinkCfgMove();

public slots:
    void OnActionTriggered(QAction* pAction);
    void OnSelCamera(CHN_ID lChnId);
    void OnSelDevice(DEV_ID lDevId);
    void on_tableWidget_cellClicked(int nRow, int nColumn);
    void on_oSaveBtn_clicked();
    void on_btnCopy_clicked();
    void on_oAlarmParaBtn_clicked();
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void onEventReport(const SvcEvent& ev);
    void on_btnMail_clicked();
    void showByEventType(int nType);
    void showTabByIndex(int nIndex);
    void onAlarmJNWallClicked(QAbstractButton* pButton);
    void showInputNumberSlot(std::list<CResourceBean> oList);
    void changeBySwitchId();
    void onAlarmConfigLinkCfgMove();
    void slotClickAlarmTypeTree(long lBtnId, QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void BuildTable();
    void HideElement(bool bCameraMode);
    void BuildCameraTree(long long lId, bool bVideoLoss);
    bool BuildDeviceTree(long long lId, int nDevType);
    void AddInputGroups(void* pParent, const std::list<CResourceBean>& listInput);
    // The id the linkage is stored under (a cloud device's online state is
    // its parent's); 0 or the failed read's code.
    int LinkId(int nType, long long& lLinkId) const;
    std::string KeyUtf8() const;

    long long m_lCurId = -1;
    long long m_lCurCamera = -1;
    bool m_bDeviceMode = false;
    int m_nCurType = 1205;
    QString m_strKey;
    QString m_strNodeText;
    int m_nNodeType = -1;
    bool m_bEditable = true;
    bool m_bVideoLoss = false;
    CAlarmLinkActCfg m_stored;

    QFrame* m_pOuter = nullptr;
    QFrame* m_pTypeFrame = nullptr;
    QFrame* m_pRightFrame = nullptr;
    QFrame* m_pActionFrame = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QScrollArea* m_pScroll = nullptr;
    AlarmInput* m_pInput = nullptr;
    QWidget* m_pConfigWidget = nullptr;
    CustomIconBtn* m_pParaBtn = nullptr;
    CustomIconBtn* m_pAddBtn = nullptr;
    CustomIconBtn* m_pDeleteBtn = nullptr;
    CustomIconBtn* m_pMailBtn = nullptr;
    QPushButton* m_pCopyBtn = nullptr;
    QCheckBox* m_pSendMail = nullptr;
    QPushButton* m_pSave = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    QActionGroup* m_pActions = nullptr;
    QButtonGroup* m_pWallButtons = nullptr;
};
