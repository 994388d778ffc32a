#pragma once
// The multi-channel recording download window (by file, time, tag or lock).
// Its own task builds the searches; until then it is an empty window.

#include <QtWidgets/QWidget>

class MultiDownloadWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MultiDownloadWindow(QWidget* parent = nullptr);
};
