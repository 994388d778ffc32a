#pragma once
// "Copy To": copies face monitoring tasks of one camera to the other online
// face cameras of the same device; one summary tells the failures.

#include "framework/device_panel.h"
#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QList>

class CustomComBtn;
class CustomMainBtn;

class FaceConfigCopyPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit FaceConfigCopyPanel(QWidget* parent = nullptr);
    void SetSourceChannel(CHN_ID lChnId) { m_lSrcChnId = lChnId; }

private slots:
    void OnRefresh();

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;

private:
    // Defined from construction on: the first tree is built before the
    // dialog names the source, and shows nothing then.
    CHN_ID m_lSrcChnId = -1;
};

class FaceConfigCopyTo : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigCopyTo(const CHN_ID& lSrcChnId, const QList<COMMON_ID>& listTaskId, QWidget* parent = nullptr);
    ~FaceConfigCopyTo() override;

    FaceConfigCopyPanel* Panel() const { return oDevPanel; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QList<COMMON_ID> m_oTaskIdList;
    FaceConfigCopyPanel* oDevPanel = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
