#pragma once
// The kit's text-entry widgets. CustomEdit takes an input rule (numeric
// range, length, file-name-safe text, identifier characters, password) that
// sets its validator, maximum length and tool tip; a numeric field is
// clamped into its range when editing ends.

#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

class QLabel;
class QValidator;

class CustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomEdit(QWidget* parent);

    // Rules: 0 numeric (through SetRange), 1 length, 2 file-name safe,
    // 3 identifier, 4 password, 5 password with tip, 8 identifier with spaces.
    void SetInputRule(int nType, int nMaxLen, int nMinLen);
    // Addresses (host names, e-mail and web addresses): rule 3's letters and
    // digits and every character from "+" to "_" in code order, among them
    // "@", ".", "-", ":" and "/"; no spaces. Rule 3 itself stays the
    // identifier set its other users rely on.
    void SetAddressRule(int nMaxLen, int nMinLen);
    void SetRange(unsigned long long nMax, unsigned long long nMin, QLabel* pLabel);
    // A numeric field left unclamped keeps what was typed, for a form that
    // refuses a value out of range with a message rather than changing it.
    void SetClamped(bool bClamped) { m_bClamped = bClamped; }

public slots:
    void OnEditEnd();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReplaceValidator(QValidator* pValidator);

    int m_nRuleType = 1;
    unsigned long long m_nMaxValue = 0;
    unsigned long long m_nMinValue = 0;
    bool m_bInputMethodOff = false;
    bool m_bClamped = true;
};

// Device address: 1 to 128 characters, no spaces.
class DevAddrEdit : public CustomEdit
{
    Q_OBJECT
public:
    explicit DevAddrEdit(QWidget* parent);
};

// Multi-line text with a character limit enforced while typing.
class MulitLineEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit MulitLineEdit(QWidget* parent);

    // A maximum of 0 (never set) means no limit.
    void SetLengthRange(int nMax, int nMin);
    QString GetText();

public slots:
    void OnTextChanged();

private:
    int m_nMaxChars = 0;
    int m_nMinChars = 0;
};

// Keyword box with an italic hint while empty; never reports the hint.
class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent);

    void ShowHint();

signals:
    void input_changed(QString);

private slots:
    void onEditChanged(QString str);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bHintShown = true;
};

// Body temperature in Celsius or Fahrenheit.
class TemperatureEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TemperatureEdit(QWidget* parent);

    void SetTemperatureUnit(bool bFahrenheit);
};

// A date-time edit limited to the years the system handles.
class CustomDateTime : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTime(QWidget* parent);
};
