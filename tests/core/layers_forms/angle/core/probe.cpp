// A header of a library outside the tree, then the upward include.
#include <QtCore/QString>
#include <live/liveform.h>
