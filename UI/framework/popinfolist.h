#pragma once
// The notification history: every message that left the pop-up's queue,
// newest first. In memory only, for as long as the client runs.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class AlarmHistoryViewEx;
class MsgModel;
class PopMsg;

class PopInfoList : public QWidget
{
    Q_OBJECT
public:
    explicit PopInfoList(QWidget* pParent = nullptr);
    ~PopInfoList() override;

    AlarmHistoryViewEx* TableView() const { return m_pView; }
    MsgModel* Model() const { return m_pModel; }

public slots:
    void OnShowMsg(PopMsg& msg);

private:
    QList<PopMsg> m_listMsg;
    AlarmHistoryViewEx* m_pView = nullptr;
    MsgModel* m_pModel = nullptr;
};
