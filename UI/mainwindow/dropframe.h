#pragma once
// A frame of module tiles that takes dropped tiles and reports whether a tile
// came back to it (drop_start_changepos) or from another tile frame
// (drop_start). Its object name is what its tiles carry as their origin.

#include "core/app_types.h"

#include <QtWidgets/QFrame>

class DropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DropFrame(QWidget* parent = nullptr);

signals:
    void drop_start(PAGE_BTN_E id);
    void drop_start_changepos(PAGE_BTN_E id);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
