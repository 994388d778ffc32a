#pragma once
// The Mixed-Traffic Detection page: a "Realtime Monitoring" tab (right 29)
// and a "Detection Records" tab (right 30), rebuilt at every login. It also
// owns the attribute texts of every structured record, so one code reads
// the same on every card, dialog and search of the page.

#include "framework/pageform.h"

class MixDetectionLiveForm;
class MixDetectionVideoStructForm;
class QTabWidget;

class MixDetectionForm : public PageForm
{
    Q_OBJECT
public:
    explicit MixDetectionForm(QWidget* parent = nullptr);
    ~MixDetectionForm() override;

    void InitPage() override;
    void OnPageClose() override;

    static QString GetAgeGroupText(int nCode);
    static QString GetGlassesText(int nCode);
    static QString GetSleeveText(int nCode);
    static QString GetLowerGarmentText(int nCode);
    static QString GetShoeStyleText(int nCode);
    static QString GetHairstyleText(int nCode);
    static QString GetBagStyleText(int nCode);
    static QString GetDirectionText(int nCode);
    static QString GetNonMotorTypeText(int nCode);
    static QString GetSpeedText(int nCode);
    static QString GetColorText(int nCode);

    QTabWidget* TabWidget() const { return tabWidget; }
    MixDetectionLiveForm* LivePage() const { return m_pLive; }
    MixDetectionVideoStructForm* RecordsPage() const { return m_pRecords; }

private:
    QTabWidget* tabWidget = nullptr;
    MixDetectionLiveForm* m_pLive = nullptr;
    MixDetectionVideoStructForm* m_pRecords = nullptr;
};
