#pragma once
// IPv4 address editor: four numeric parts in one styled frame. The dot key
// moves on to the next part, backspace in an empty part back to the previous
// one. The frame's "state" is "Normal", or "Fouce" while a part has focus.

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class IpPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void text_edited(QString text);
};

class IpAddress : public QWidget
{
    Q_OBJECT
public:
    explicit IpAddress(QWidget* parent);
    ~IpAddress() override;

    void SetText(const QString& strText);
    QString GetText();
    void SetSectionText(const QString& strText, int nSection);
    bool IsValidHostAddress();
    bool IsValidMask();
    unsigned int GetULongIp();
    static std::string ToIpString(unsigned int nIp);

signals:
    void textchanged(QString text);
    void text_changed(QString section1, QString section2, QString section3, QString section4);
    void textedited(QString text);

public slots:
    void setEnabled(bool bEnable);

private slots:
    void OnTextChanged(QString text);
    void OnTextEdited(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString RawText() const;
    void SetFrameState(const char* szState);

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        IpPartLineEdit* oPartA = nullptr;
        QLabel* label = nullptr;
        IpPartLineEdit* oPartB = nullptr;
        QLabel* label_2 = nullptr;
        IpPartLineEdit* oPartC = nullptr;
        QLabel* label_3 = nullptr;
        IpPartLineEdit* oPartD = nullptr;
    };
    Form* ui = nullptr;
};
