#pragma once
// What every hand-built form repeats: a child made and named for its style
// sheet, a layout given its spacing and margins, a frame under a header. One
// line each, so the forms say what differs between them and not how Qt is
// called.

#include <QtCore/QMargins>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

#include <utility>

class QFrame;
class QPushButton;

// A new object named for the style sheet and for tests that look it up.
template <class T, class... Args>
T* Named(const char* szName, Args&&... args)
{
    T* p = new T(std::forward<Args>(args)...);
    p->setObjectName(QLatin1String(szName));
    return p;
}

namespace Boxes {

// Spacing and margins a form leaves to Qt (the style's, or the parent
// layout's).
constexpr int kStyleSpacing = -1;
const QMargins kStyleMargins(-1, -1, -1, -1);

namespace Detail {
template <class L>
L* Make(QWidget* parent, int nSpacing, const QMargins& margins, const char* szName)
{
    L* p = parent ? new L(parent) : new L;
    if (szName)
        p->setObjectName(QLatin1String(szName));
    if (nSpacing != kStyleSpacing)
        p->setSpacing(nSpacing);
    if (margins != kStyleMargins)
        p->setContentsMargins(margins);
    return p;
}
} // namespace Detail

// A column (V), a row (H) or a grid laid over parent, or to be nested
// where parent is null.
inline QVBoxLayout* V(QWidget* parent, int nSpacing, const QMargins& margins = kStyleMargins,
                      const char* szName = nullptr)
{
    return Detail::Make<QVBoxLayout>(parent, nSpacing, margins, szName);
}

inline QHBoxLayout* H(QWidget* parent, int nSpacing, const QMargins& margins = kStyleMargins,
                      const char* szName = nullptr)
{
    return Detail::Make<QHBoxLayout>(parent, nSpacing, margins, szName);
}

inline QGridLayout* Grid(QWidget* parent, int nSpacing, const QMargins& margins = kStyleMargins,
                         const char* szName = nullptr)
{
    return Detail::Make<QGridLayout>(parent, nSpacing, margins, szName);
}

} // namespace Boxes

// A frame named szFrame whose column (no margins or spacing) starts with a
// header button named szHeader showing strTitle; what the caller makes in
// the frame goes under it.
struct TitledFrame
{
    QFrame* pFrame = nullptr;
    QVBoxLayout* pColumn = nullptr;
    QPushButton* pHeader = nullptr;
};
TitledFrame MakeTitledFrame(QWidget* parent, const char* szFrame, const char* szHeader, const QString& strTitle);
