#pragma once
// The behaviour page's rules as plain functions: quick ranges, which tile a
// row lands on, wrapping rows, where an export goes and what its pictures
// are called.

#include "beans/Av.h"

#include <QtCore/QDateTime>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <list>

namespace BehaviorLogic {

// From nDaysBack days before today at 00:00:00 to today at 23:59:59.
void QuickRange(const QDate& today, int nDaysBack, QDateTime& begin, QDateTime& end);
// Tiles a row of the picture grid: as many whole tiles as its width holds,
// at least 1 and at most 4.
int TilesPerRow(int nWidth, int nTileWidth);
// The grid cell (x column, y row) of a linked row, with nPerRow tiles a row:
// a negative row means the last tile, a row at or past nRecords the first.
QPoint TileOf(int nRecords, int nRow, int nPerRow = 4);
// The row the viewer's previous / next lands on: before the first is the
// last, past the last the first.
int WrapRow(int nRecords, int nRow);
// A new folder for an export inside strParent, named by the time; when that
// name is taken (two exports in one second), "_2", "_3" ... is added, so an
// export never silently does nothing. Empty when no free name is found.
QString NewExportFolder(const QString& strParent, const QDateTime& now);
// The file name a record's picture is saved under: the service's name made
// safe for a file, with ".jpg" added unless it ends with it.
QString PictureFileName(const QString& strName);
// The records of a service result, as the page keeps them.
std::list<CBehaviorBean> ToRecords(const CBehaviorSearchResult& result, int nType, const std::string& strDevName);

} // namespace BehaviorLogic
