#pragma once
// Writing one file of an export (a picture beside its table).

class QByteArray;
class QString;

namespace ExportFile {

// Writes the whole of data to strPath, replacing what was there. A file
// that could not be opened, written or flushed is logged and removed, so no
// part-written picture is left for the table to point at.
bool WriteWhole(const QString& strPath, const QByteArray& data);

} // namespace ExportFile
