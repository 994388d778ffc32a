#pragma once
// The "Manual Snapshot" dialog: snapshots taken while it is open are
// collected here; the user keeps them (saved in the configured picture
// format) or discards them.

#include "framework/dialogex.h"

#include <QtCore/QStringList>

class QListWidget;

class ManualSnap : public DialogEx
{
    Q_OBJECT
public:
    // nFormat: 1 JPEG, 0 BMP.
    ManualSnap(int nFormat, QWidget* parent);

    QStringList Pictures() const { return listPictures; }
    // Keeps the collected pictures in the configured format; the kept paths.
    QStringList Keep();
    void Discard();
    void reject() override;

signals:
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& strName);

private:
    int nFormat;
    QStringList listPictures;
    QListWidget* pList;
};
