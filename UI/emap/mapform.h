#pragma once
// The E-map page, so far the map view in review ("Map") or edit ("Edit
// Map") mode by the user's map rights, with the service's map, channel and
// theme events passed on to it and live windows placed beside their hot
// spots. The resource tree, the sidebar and the authoring tools join it later.

#include "framework/pageform.h"

#include "Observer.h"
#include "SvcTypes.h"

#include <atomic>

class CustomIconBtn;
class MapWidget;
class QPushButton;
class WidgetForm;

class MapForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    void InitPage() override;
    void OnPageClose() override;
    // Shows a channel on its map; false when no map holds it.
    bool LocateChannel(qint64 lChnId);
    void OnNotify(CEventBean* pEvent) override;

    MapWidget* View() const { return m_pView; }
    QPushButton* ReviewButton() const { return m_pBtnReview; }
    QPushButton* EditButton() const { return m_pBtnEditMode; }
    bool IsReviewMode() const { return m_bReviewMode; }

signals:
    void report_event(CEventBean* pEvent);

public slots:
    void openVideoSlot(WidgetForm* pPlayWdt, QPoint p);

private slots:
    void reviewClicked();
    void editClicked();
    void OnReportEvent(CEventBean* pEvent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MapWidget* m_pView = nullptr;
    QPushButton* m_pBtnReview = nullptr;
    QPushButton* m_pBtnEditMode = nullptr;
    CustomIconBtn* m_pBtnEdit = nullptr;
    bool m_bReviewMode = true;
    // Read by the service thread that delivers events.
    std::atomic<bool> m_bShown{false};
};
