#pragma once
// The network-keyboard page of device management: camera, video-wall and
// sequence-resource mappings on three tabs. It opens on the last tab.

#include <QtWidgets/QWidget>

class KeyboardCameraCfg;
class KeyboardHVWallCfg;
class KeyboardSeqResCfg;
class QTabWidget;

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return tabWidget; }

private:
    QTabWidget* tabWidget = nullptr;
    KeyboardCameraCfg* camera_relation = nullptr;
    KeyboardHVWallCfg* JNwall_relation = nullptr;
    KeyboardSeqResCfg* seqsrc_relation = nullptr;
};
