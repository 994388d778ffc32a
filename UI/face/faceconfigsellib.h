#pragma once
// A caption over a check tree of the face libraries of every face-capable
// device; the host reads the checked libraries (the add-to-library wizard
// places it as its second page).

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class FaceLibList;

class FaceConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    FaceConfigSelLib(bool bMultiSelect, QWidget* parent = nullptr);
    ~FaceConfigSelLib() override;

    void GetCheckedLibs(QList<COMMON_ID>& listLib) const;
    FaceLibList* Libraries() const { return oLibList; }

private:
    FaceLibList* oLibList = nullptr;
};
