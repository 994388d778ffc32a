#pragma once
#include <QtCore/qglobal.h>

#if defined(CORVANE_SVC_BUILD)
#define CORVANE_SVC_EXPORT Q_DECL_EXPORT
#else
#define CORVANE_SVC_EXPORT Q_DECL_IMPORT
#endif
