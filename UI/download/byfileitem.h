#pragma once
// A download table's text cell that keeps the value it was made from: the
// downloads read these values, never the texts shown.

#include "framework/customtablewdt.h"

class ByFileItem : public TableWidgetItemEx
{
public:
    ByFileItem(const QString& strText, long long nValue) : TableWidgetItemEx(strText), m_nValue(nValue) {}

    long long GetValue() const { return m_nValue; }

private:
    long long m_nValue;
};
