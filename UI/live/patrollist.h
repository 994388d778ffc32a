#pragma once
// The patrol-route list of the live page. Here only the stream names it
// shares with the video windows.

#include <QtCore/QString>

class PatrolList
{
public:
    // "Main", "Sub", "Third" for streams 0, 1, 2; empty for any other id.
    static QString GetStreamText(int nStream);
};
