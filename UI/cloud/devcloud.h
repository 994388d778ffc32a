#pragma once
// The cloud-device page of device management. Its cloud account and device
// lists are not built yet: it stands as its title in the device stack.

#include <QtWidgets/QWidget>

class DevCloud : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent = nullptr);

    // After every login, among the device pages' permission steps.
    void InitPage();
};
