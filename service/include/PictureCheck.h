#pragma once
// The service's rule for a picture's bytes, for the client to apply when a
// picture is picked: a picture stored is whole (every part its format's
// structure declares is there, and nothing follows its end), so a copy cut
// short is refused when it is chosen, not after OK. Not an operation of the
// facade: it touches no store and needs no session.

#include "SvcExport.h"

#include <QtCore/QByteArray>

class CORVANE_SVC_EXPORT CPictureCheck
{
public:
    // True for a whole JPEG, PNG or BMP picture (its content decides, never
    // a name); false for one cut short or broken, and for what is no picture.
    static bool IsWhole(const QByteArray& data);
};
