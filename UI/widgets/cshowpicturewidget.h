#pragma once
// Shows one picture at a time, stretched to the widget, with previous and
// next buttons over it, wheel zoom around the cursor and dragging of the
// zoomed picture. Either walks the snapshots of several channels (map mode)
// or only reports the table row before or after (row mode).

#include "beans/Av.h"

#include <QtCore/QList>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <map>

class QPushButton;

class CShowPictureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CShowPictureWidget(QWidget* parent);

    void SetPictureMap(std::map<CHN_ID, SNAP_LIST>& mapPicture);
    void ResetPictures();
    void SetPictureData(int nRow, const QByteArray& baPicture);
    int GetPictureRow() const { return m_nPictureRow; }
    void ClearPicture();
    void SetPrevNextButtons(bool bEnabled, bool bVisible);

    int CurrentIndex() const { return m_nCurIndex; }
    CHN_ID CurrentChannel() const;
    double ZoomFactor() const { return m_dZoom; }
    QPoint DrawOffset() const { return m_ptOffset; }
    // The size the picture is drawn at: the widget's size times the zoom.
    QSize ShownSize() const { return m_szShown; }
    const QPixmap& SourcePicture() const { return m_pixSource; }
    QPushButton* PrevButton() const { return m_pBtnPrev; }
    QPushButton* NextButton() const { return m_pBtnNext; }

    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 5.0;
    static constexpr double kZoomStep = 0.5;

signals:
    void picture_changed(CHN_ID lChnId, int nIndex);
    void mouse_move();
    void linkPictureRow(int lRow);

public slots:
    void PicturePreview(CHN_ID lChnId, int nIndex);

private slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPicture(int nIndex);
    void LoadFile(int nIndex);
    void Fit();
    void Clamp();

    QPushButton* m_pBtnPrev = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    int m_nCurIndex = -1;
    // The picture is drawn scaled to this size rather than kept as a scaled
    // copy: a 5x zoom of a large widget would otherwise hold hundreds of MB.
    QSize m_szShown;
    QPixmap m_pixSource;
    QPoint m_ptOffset;
    QPoint m_ptLast;
    double m_dZoom = 1.0;
    std::map<CHN_ID, SNAP_LIST> m_mapPicture;
    std::map<CHN_ID, SNAP_LIST>::iterator m_itChannel;
    QList<CSnapBean> m_listCur;
    int m_nPictureRow = -1;
};
