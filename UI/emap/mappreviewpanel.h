#pragma once
// The folding frame at the map view's bottom-right corner that holds the
// navigator: 292 x 210 unfolded, a 12-pixel strip folded. Every change of
// size is reported with resize_signal.

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

class MapPrevWdt;
class QPushButton;

class MapPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    static const int kExpandedWidth = 292;
    static const int kCollapsedWidth = 12;
    static const int kHeight = 210;

    explicit MapPreviewPanel(QWidget* parent);

    void SetExpanded(bool bExpanded);
    bool IsExpanded() const { return m_bExpanded; }
    MapPrevWdt* Navigator() const { return m_pNavigator; }
    QPushButton* ToggleButton() const { return pushButton; }

signals:
    void resize_signal(int nWidth, int nHeight, bool bExpanded);

private slots:
    void on_pushButton_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    MapPrevWdt* m_pNavigator = nullptr;
    QPushButton* pushButton = nullptr;
    QIcon m_iconCollapsed;
    QIcon m_iconExpanded;
    bool m_bExpanded = true;
};
