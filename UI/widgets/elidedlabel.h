#pragma once
// A one-line plain-text label that may be narrower than its text: it shows
// the text cut with an ellipsis and offers the whole text as its tool tip.
// Layouts still see the whole text's width as the size it would like, so
// the label grows back when room returns.

#include <QtWidgets/QLabel>

class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent);

    void SetFullText(const QString& strText);
    QString FullText() const { return strFull; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();
    int TextRoom() const;

    QString strFull;
};
