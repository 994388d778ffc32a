#pragma once
// "Assign": the face libraries the checked faces of the library page are
// added to. The page's own library, library 1 and the libraries in use for
// monitoring are not offered; a chosen library that came into use since is
// asked about before OK hands the ids to the page.

#include "recognition/libraryassigndlg.h"

class FaceWipeInDlg : public LibraryAssignDlg
{
    Q_OBJECT
public:
    explicit FaceWipeInDlg(COMMON_ID lExcludedLib, QWidget* parent = nullptr);

private:
    void LoadLibs();
    bool InUse(COMMON_ID lLibId, QString& strName) const override;
};
