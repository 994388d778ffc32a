#pragma once

#include <QtCore/QThread>

// Asks the service for the NAT type of the local network.
class GetNatTypeThread : public QThread
{
    Q_OBJECT
public:
    explicit GetNatTypeThread(int nArea) : QThread(nullptr), m_nArea(nArea) {}

signals:
    void nat_type(int nType);

protected:
    void run() override;

private:
    int m_nArea = 1;
};
