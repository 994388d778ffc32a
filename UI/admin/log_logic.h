#pragma once
// The texts of an operation-log record, without widgets: the description
// the table shows, the plainer one of the export, and the condition that
// limits a search to the users whose logs the session user may see.

#include "beans/Session.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace LogText {

// The description as the table shows it: the record's text with its
// parameters (a user's level as its name), wrapped with the user and the
// result for configuration and operation records.
QString TableDescription(const CLogBean& oLog);
// The export's form: the text and its parameters only.
QString ExportDescription(const CLogBean& oLog);
// "fl_log_user" limited to what the session user may see: nothing for a
// super administrator, his own name for an operator, his own and the
// operators' names for an administrator. Appended to the condition.
void AddUserRestriction(const CUserBean& oSession, const std::list<CUserBean>& listUsers, QString& strCond);

} // namespace LogText
