/*
 * Declares a dialog that is filled by one call with three texts, can give back the description as
 * its text box holds it, and closes from its single button.
 */
#pragma once
// One operation-log record in full: time, user and description, read only.

#include "framework/dialogex.h"

class QLineEdit;
class QTextEdit;
class CustomComBtn;

class LogDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LogDetailInfoDlg(QWidget* parent = nullptr);

    void SetLogInfo(const QString& strTime, const QString& strUser, const QString& strDescription);
    QString DescriptionShown() const;

private slots:
    void on_pushButton_clicked();

private:
    QString m_strTime;
    QString m_strUser;
    QString m_strDescription;
    // Created in the constructor with the dialog as parent, which deletes them.
    QLineEdit* userNameEdit = nullptr;
    QLineEdit* logTimeEdit = nullptr;
    QTextEdit* detailEdit = nullptr;
    CustomComBtn* pushButton = nullptr;
};
