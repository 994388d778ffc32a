#pragma once
// Asks for the name of a face library (or, with the vehicle flag, of a
// vehicle library).

#include "recognition/librarynamedlg.h"

class FaceLibDlg : public LibraryNameDlg
{
    Q_OBJECT
public:
    FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent = nullptr);

    void GetName(QString& strName) const { strName = Name(); }
};
