#pragma once
// The small dialog that names a recording tag: the tag's time (read only)
// and a name of 1 to 12 characters. The caller fills it, runs it and reads
// the name back when it was accepted.

#include <QtWidgets/QDialog>

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class QLineEdit;
class WidgetTitle;

class PlaybackCustomTag : public QDialog
{
    Q_OBJECT
public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetTagInfo(const QString& strName, const QString& strTime);
    void GetTagName(QString& strName) const;

    QLineEdit* TimeEdit() const { return lineEdit_tagTime; }
    CustomEdit* NameEdit() const { return lineEdit_tagName; }
    CustomMainBtn* OkButton() const { return btnOK; }
    CustomComBtn* CancelButton() const { return btnCancel; }
    WidgetTitle* Title() const { return widgetTitle; }

public slots:
    void OnBtnOk();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WidgetTitle* widgetTitle = nullptr;
    QLineEdit* lineEdit_tagTime = nullptr;
    CustomEdit* lineEdit_tagName = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
