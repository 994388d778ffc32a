/*
 * Walks the receiver's children at every depth; its connections from itself or from outside
 * objects stay.
 */
#include "childsignals.h"

#include <QtCore/QObject>

namespace ChildSignals {

void Cut(QObject* pReceiver)
{
    if (!pReceiver)
        return;
    const QList<QObject*> descendants = pReceiver->findChildren<QObject*>();
    for (QObject* pChild : descendants)
        QObject::disconnect(pChild, nullptr, pReceiver, nullptr);
}

} // namespace ChildSignals
