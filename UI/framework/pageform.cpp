#include "pageform.h"

PageForm::PageForm(QWidget* parent) : WaitTaskWidget(parent, true, false) {}
