#pragma once
// Small text helpers of the face CSV files, shared with the access-control
// person files.

#include <QtCore/QString>

#include <string>

// The text between three double quotes on each side: the raw form of a
// number kept as text, for a line built by hand.
QString CsvTextField(const QString& strText);
// The value whose CSV form (through CsvWriter) is that raw form: the text
// between one double quote on each side.
QString CsvQuotedValue(const QString& strText);
// Removes every double quote from the text, in place; returns the result.
QString CsvStripQuotes(QString& strText);
