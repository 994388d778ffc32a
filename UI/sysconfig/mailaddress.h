#pragma once
// What the mail page accepts as an address: the server's host and the
// mailboxes of the sender and the recipients. The edits only limit the
// characters; these say whether the whole text is an address.

#include <QtCore/QString>

namespace MailAddress {

// A host name (dot-separated labels of letters, digits and inner hyphens,
// at most 253 characters) or an IPv4 or IPv6 address.
bool IsHost(const QString& strText);

// local-part@domain: the local part of the characters an address may hold,
// without a leading, trailing or doubled dot; the domain a host name, or an
// address in brackets.
bool IsMailbox(const QString& strText);

} // namespace MailAddress
