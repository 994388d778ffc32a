#pragma once
// The last login used for each device kind, kept in the data folder's
// config.ini ("EncoderUserInfo", "DecoderUserInfo", "AccessUserInfo"). The
// user name is always kept; the password only when the user asked for it,
// and then only in its sealed form.

#include <QtCore/QString>

struct DevLastLogin
{
    QString strUser;
    QString strPassword;
    // A password was remembered and could be opened.
    bool bRemembered = false;
};

namespace DevLogin {

// The config.ini group of a kind (0 encoding, 1 decoding, 8 access control).
QString Group(int nKind);
// A sealed password that cannot be opened (another installation's, or
// damaged) is logged and read as not remembered.
DevLastLogin Read(int nKind);
// False when config.ini could not be written. Without bRemember a password
// remembered before is forgotten.
bool Save(int nKind, const QString& strUser, const QString& strPassword, bool bRemember);

} // namespace DevLogin
