#pragma once
// How to reach customer service by telephone: a picture, a caption and the
// hot-line number.

#include "framework/dialogex.h"

class QLabel;

class CustomerServiceDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CustomerServiceDlg(QWidget* parent = nullptr);

    // The hot line; a constant of the dialog, not a setting.
    static QString HotLineNumber();

private:
    QLabel* m_pPicture = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pNumber = nullptr;
};
