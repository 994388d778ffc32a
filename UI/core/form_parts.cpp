/*
 * Makes the frame first, because the column and the header button both need it as their parent,
 * which then owns them.
 */
#include "form_parts.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

TitledFrame MakeTitledFrame(QWidget* parent, const char* szFrame, const char* szHeader, const QString& strTitle)
{
    TitledFrame t;
    t.pFrame = Named<QFrame>(szFrame, parent);
    t.pColumn = Boxes::V(t.pFrame, 0, QMargins(0, 0, 0, 0));
    t.pHeader = Named<QPushButton>(szHeader, strTitle, t.pFrame);
    t.pColumn->addWidget(t.pHeader);
    return t;
}
