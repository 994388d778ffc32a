#pragma once
// The content of a page whose module this version does not have yet: its
// title and one sentence that says so, instead of an empty page.

class QString;
class QWidget;

void FillPlaceholderPage(QWidget* pPage, const QString& strTitle);
