#pragma once
// Configuration of one encoding device: its cameras, and the streams each of
// them offers (type, resolution, frame rate, bit rate, codec), as the
// device reports them. Opened modally from the encoding-device list.

#include "framework/dialogex.h"

#include "ServiceManager.h"

#include <list>

class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;

class CDevEncodeCfg : public DialogEx
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    // Loads the device's cameras and the streams of the first; says so in
    // the dialog when the service cannot provide them.
    void SetDevice(const CDeviceBean& oDev);

    QComboBox* ChannelBox() const { return m_pChannels; }
    QTableWidget* StreamTable() const { return m_pStreams; }
    QLabel* MessageLabel() const { return m_pMessage; }

private slots:
    void OnChannelChanged(int nIndex);

private:
    CDeviceBean m_oDev;
    std::list<CChannelBean> m_listChn;
    QComboBox* m_pChannels = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QTableWidget* m_pStreams = nullptr;
    QLabel* m_pMessage = nullptr;
};
