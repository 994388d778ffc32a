#pragma once
// Asks for a new name of a person library of a face access terminal.

#include "recognition/librarynamedlg.h"

class AccessFaceLibDlg : public LibraryNameDlg
{
    Q_OBJECT
public:
    explicit AccessFaceLibDlg(const QString& strName, QWidget* parent = nullptr);

    QString GetLibName() const { return Name(); }
};
