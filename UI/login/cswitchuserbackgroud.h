#pragma once
// The worker of the per-user initialisation after a login. It lives on a
// thread that the login dialog owns for the whole process.

#include <QtCore/QObject>

class CSwitchUserBackgroud : public QObject
{
    Q_OBJECT
public:
    CSwitchUserBackgroud() : QObject(nullptr) {}

signals:
    void init_finished();

public slots:
    void OnSwitchInitSvc();
};
