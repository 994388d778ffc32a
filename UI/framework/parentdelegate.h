#pragma once
// Common base of the tree and playback list delegates.

#include <QtWidgets/QStyledItemDelegate>

class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ParentDelegate(QObject* pParent);
    ~ParentDelegate() override;
};
