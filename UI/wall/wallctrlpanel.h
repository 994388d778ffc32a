#pragma once
// The wall toolbar, as far as the canvas needs it so far: saving the scene
// the wall shows (for the page to carry out), starting and stopping the
// decoding of every window, locking and unlocking every window, opening a
// window by typed coordinates and closing all windows of the canvas it is
// bound to.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CustomComBtn;
class WallScene;

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);

    // Binds the toolbar to a canvas (or none); enabled only for a stored wall.
    void SetCurScene(WallScene* pScene);

    CustomComBtn* SaveButton() const { return m_pBtnSave; }
    CustomComBtn* SpliceButton() const { return m_pBtnSplice; }

signals:
    void save_scene();

public slots:
    void on_btnOpen_clicked();
    void on_btnClose_clicked();

private:
    void UpdateButtons();

    QPointer<WallScene> m_pCurScene;
    CustomComBtn* m_pBtnOpen = nullptr;
    CustomComBtn* m_pBtnClose = nullptr;
    CustomComBtn* m_pBtnSave = nullptr;
    CustomComBtn* m_pBtnSplice = nullptr;
    // Start / Stop All Decoding, Lock / Unlock All Windows.
    QList<CustomComBtn*> m_listBatch;
};
