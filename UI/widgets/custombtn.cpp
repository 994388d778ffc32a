#include "custombtn.h"

CustomBtn::CustomBtn(QWidget* parent) : QPushButton(parent) {}

CustomMainBtn::CustomMainBtn(QWidget* parent) : CustomBtn(parent) {}

CustomComBtn::CustomComBtn(QWidget* parent) : CustomBtn(parent) {}

CustomLinkBtn::CustomLinkBtn(QWidget* parent) : CustomBtn(parent) {}
