#pragma once
// A picture centred in the widget at its own size, or scaled down with its
// proportions kept when the widget is smaller; never enlarged. The picture
// usually comes from the skin's style sheet ("qproperty-picture: url(...)"),
// so that it follows the theme by object name.

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class FitPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ Picture WRITE SetPicture)
public:
    explicit FitPicture(QWidget* parent);

    QPixmap Picture() const { return oPicture; }
    void SetPicture(const QPixmap& oPixmap);
    // Where the picture is drawn now.
    QRect PictureRect() const;
    // Where a picture of that size is drawn in the room.
    static QRect Fit(const QSize& picture, const QRect& room);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap oPicture;
};
