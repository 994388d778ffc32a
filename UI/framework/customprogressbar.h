#pragma once
// Progress bar whose text colour switches once the filled part passes the
// middle, so the percentage stays readable on the empty and the filled part.

#include <QtWidgets/QProgressBar>

class CustomProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CustomProgressBar(QWidget* parent = nullptr);

public slots:
    void slotRefreshStatus(int nValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetTextColor(int nStyleId);
};
