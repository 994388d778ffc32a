/*
 * Each composite leaves the checked state to its inner QCheckBox, so setters and getters go
 * straight through and no second copy can drift from it. The box's click and toggle signals are
 * connected directly to signals of the same names on the outer widget.
 */
#include "customcheck.h"
#include "core/plain_text.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

CustomCheck::CustomCheck(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomCheck"));
    resize(40, 31);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setWindowTitle(QString());

    ui->horizontalLayout = new QHBoxLayout(this);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(3);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);

    ui->checkBox = new QCheckBox(this);
    ui->checkBox->setObjectName(QStringLiteral("checkBox"));
    ui->checkBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->checkBox->setMinimumSize(24, 24);
    ui->checkBox->setMaximumSize(24, 24);
    ui->checkBox->setIconSize(QSize(24, 24));
    ui->checkBox->setText(QString());
    ui->horizontalLayout->addWidget(ui->checkBox);

    ui->label = new QLabel(this);
    ui->label->setTextFormat(Qt::PlainText); // items are often names from outside
    ui->label->setObjectName(QStringLiteral("label"));
    ui->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->horizontalLayout->addWidget(ui->label);

    m_lItemId = -1;
    // One click emits both clicked() and clicked(bool), so an owner connected to both handles it
    // twice.
    connect(ui->checkBox, SIGNAL(clicked()), this, SIGNAL(clicked()));
    connect(ui->checkBox, SIGNAL(clicked(bool)), this, SIGNAL(clicked(bool)));
    connect(ui->checkBox, SIGNAL(toggled(bool)), this, SIGNAL(toggled(bool)));
}

CustomCheck::~CustomCheck()
{
    // Frees only the struct of pointers; the layout, box and label are children of this widget and
    // go with QWidget's destructor.
    delete ui;
}

// A change made here emits toggled but not clicked, which lets an owner tell a user's click from a
// change by code.
void CustomCheck::SetChecked(bool bChecked)
{
    ui->checkBox->setChecked(bChecked);
}

bool CustomCheck::IsChecked()
{
    return ui->checkBox->isChecked();
}

// The box has no text of its own: a screen reader reads the caption as its name.
void CustomCheck::SetText(const QString& strText)
{
    ui->label->setText(strText);
    ui->checkBox->setAccessibleName(strText);
}

void CustomCheck::SetItem(const QString& strText, long long lId)
{
    ui->label->setText(strText);
    ui->checkBox->setAccessibleName(strText);
    ui->label->setToolTip(PlainText::ToolTip(strText));
    m_lItemId = lId;
}

// Disables the two parts, not the composite: its own isEnabled() does not reflect what was set
// here.
void CustomCheck::SetEnabled(bool bEnabled)
{
    ui->checkBox->setEnabled(bEnabled);
    ui->label->setEnabled(bEnabled);
}

CustomCenterCheck::CustomCenterCheck(QWidget* parent) : QWidget(parent)
{
    m_pLayout = new QHBoxLayout;
    m_pCheck = new QCheckBox;
    m_pCheck->setMinimumSize(20, 20);
    connect(m_pCheck, SIGNAL(clicked()), this, SIGNAL(clicked()));
    connect(m_pCheck, SIGNAL(clicked(bool)), this, SIGNAL(clicked(bool)));
    connect(m_pCheck, SIGNAL(toggled(bool)), this, SIGNAL(toggled(bool)));
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pCheck, 0, Qt::AlignCenter);
    // The layout and box were made without a parent; this call hands both to the widget.
    setLayout(m_pLayout);
}

CustomCenterCheck::~CustomCenterCheck()
{
    // Deleting a layout leaves its widgets alive, so the box is deleted separately. It then leaves
    // its parent's child list, and QWidget's destructor does not delete it again.
    delete m_pLayout;
    m_pLayout = nullptr;
    delete m_pCheck;
    m_pCheck = nullptr;
}

void CustomCenterCheck::SetChecked(bool bChecked)
{
    m_pCheck->setChecked(bChecked);
}

bool CustomCenterCheck::IsChecked()
{
    return m_pCheck->isChecked();
}

QSize CustomCenterCheck::sizeHint() const
{
    return m_pCheck->sizeHint();
}

QSize CustomCenterCheck::minimumSizeHint() const
{
    return m_pCheck->minimumSizeHint();
}
