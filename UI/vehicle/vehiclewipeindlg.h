#pragma once
// "Assign": the other vehicle libraries with check boxes; OK hands the
// ticked ones to the page, which makes its selected vehicles members of
// them. A library a monitoring task uses is named in a question first.

#include "recognition/libraryassigndlg.h"

class VehicleWipeInDlg : public LibraryAssignDlg
{
    Q_OBJECT
public:
    // lExcludedLib: the library the page shows, never offered.
    explicit VehicleWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent = nullptr);

private:
    void LoadLibraries();
    bool InUse(COMMON_ID lLibId, QString& strName) const override;
};
