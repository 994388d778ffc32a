#pragma once
// The network-keyboard page of device management. Its camera, wall and
// sequence mappings are not built yet: it stands as its title in the
// device stack.

#include <QtWidgets/QWidget>

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
};
