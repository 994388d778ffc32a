#include "faceform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

FaceForm::FaceForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("FaceForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Face Recognition"));
}
