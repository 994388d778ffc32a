#pragma once
// The kit's push buttons. The style classes add nothing but their class
// name, by which the skin's style sheet gives each kind its own look.

#include <QtWidgets/QPushButton>

class CustomBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomBtn(QWidget* parent);
};

// Primary action.
class CustomMainBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomMainBtn(QWidget* parent);
};

// Ordinary action.
class CustomComBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomComBtn(QWidget* parent);
};

// Text shown as a link.
class CustomLinkBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomLinkBtn(QWidget* parent);
};
