#pragma once
// The decoder outputs a wall can show, for the wall dialog: every decoder
// with its online outputs (decoder walls, with a keyword filter) or the
// chosen controller with its outputs (controller and decoding-card walls,
// chosen in a list). Only outputs that support the wall's resolution are
// listed, each marked when it is bound to a screen; outputs are dragged from
// here onto the screens. Reloads when the decoders change (event 41).

#include "beans/Device.h"
#include "Observer.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <list>
#include <map>

class SvcEvent;
class CustomBaseComboBox;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class DecoderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    void SetWallType(int nWallType, bool bAddMode);
    // 27: any resolution.
    void SetResolution(int nCode);
    // Chooses a controller without reporting it.
    void SelectAdu(DEV_ID lDevId, bool bAddMode);
    // The visible outputs in tree order.
    void GetChannelList(std::list<CHN_ID>& listChn) const;
    int GetFreeChannelCount();

    void OnServiceEvent(const SvcEvent& ev);

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return m_pView; }
    CustomBaseComboBox* AduCombo() const { return m_pCombo; }
    SearchEdit* Search() const { return m_pSearch; }

signals:
    void update_signal();
    void adu_changed(DEV_ID lDevId);
    void get_decchn_status(CHN_ID lChnId, qint32& lStatus);

public slots:
    // The grid's bindings changed: the bound marks follow (one rebuild for a
    // burst of changes, as binding all outputs changes every screen).
    void OnChnStatusChanged();

private slots:
    void on_Filter(QString str);
    void OnAduChanged(int nIndex);
    void OnUpdate();

private:
    void LoadDevices();
    void FillAduCombo(bool bAddMode);
    void ListAduChannels(DEV_ID lDevId, bool bKeepState);
    void BuildDecoderTree(bool bKeepState);
    TreeItem* AddDeviceNode(const CDeviceBean& oDev);
    void AddOutputNode(const CChannelBean& oChn, TreeItem* pParent);
    void AddOutputs(const CDeviceBean& oDev, int nKind, TreeItem* pParent);
    void RefreshChannels(bool bKeepState);
    DEV_ID CurrentAdu() const;

    CustomBaseComboBox* m_pCombo = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pView = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QString m_strFilter;
    std::map<DEV_ID, CDeviceBean> m_mapDevice;
    int m_nResolution = 27;
    int m_nWallType = 0;
    bool m_bAddMode = true;
    bool m_bAduMode = false;
    bool m_bRefreshPending = false;
};
