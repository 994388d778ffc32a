#pragma once
// After each login: brings the service's thumbnail folder in line with its
// picture folder (a thumbnail for every picture without one, no thumbnail
// without its picture).

#include "beans/Session.h"

#include <QtCore/QThread>

class QImage;
class QMutex;

class PicTransferThread : public QThread
{
    Q_OBJECT
public:
    PicTransferThread(QMutex* pMutex, const CUserBean& oUser, QObject* parent = nullptr);

    // Fits a picture into 168 x 105 keeping its shape, never enlarging it.
    static void GetThumbSize(const QImage& image, int& width, int& height);
    // The same rule on a width and a height.
    static void GetThumbSize(int nWidth, int nHeight, int& width, int& height);

protected:
    void run() override;

private:
    CUserBean m_oUser;
    QMutex* m_pMutex = nullptr;
};
