#pragma once
// The size hints a widget keeps from one start to the next (see
// StartupStyleSheet).

#include <QtCore/QSize>
#include <QtCore/QString>

// A widget whose size hints take fonts nothing else on the login dialog
// needs (the names in a language list, each in its own script) can answer
// the hints it had at the last start, for the same sheet and the same texts,
// until the whole sheet goes in after the dialog has shown. Its window then
// lays out with hints measured again, and those are kept for the next start.
class StartupSized
{
public:
    virtual ~StartupSized() = default;
    // What the hints depend on beside the style sheet and the fonts; empty
    // when the widget keeps none.
    virtual QString StartupSizeKey() const = 0;
    // Answer these hints until called with invalid sizes.
    virtual void UseKeptSizes(const QSize& hint, const QSize& minimum) = 0;
};
