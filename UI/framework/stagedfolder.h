#pragma once
// The picture folder of an export, written like its CSV file: pictures go
// into a hidden folder beside the final one and are moved in only when the
// export commits, so a failed or killed export leaves no half folder of
// pictures behind. A staging folder that a killed export left (its process
// is gone) is removed by the next export into the same place, and by the
// next start of the client wherever it is (the data folder keeps a list of
// the staging folders open).

#include <QtCore/QString>

class StagedFolder
{
public:
    StagedFolder() = default;
    ~StagedFolder(); // not committed: the staged pictures go
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Starts a staging folder for strFinal (made at Commit when missing).
    bool Open(const QString& strFinal);
    // Where the pictures are written until Commit.
    QString Path() const { return m_strStaging; }
    bool IsOpen() const { return !m_strStaging.isEmpty(); }
    // Where a file written at strStaged (inside Path()) lands at Commit.
    QString FinalPath(const QString& strStaged) const;
    // Moves every staged picture, sub folders kept, into the final folder (a
    // picture of the same name there is replaced) and removes the staging
    // folder; false when a picture could not be moved.
    bool Commit();
    // Drops the staged pictures.
    void Cancel();

    // At the start: removes the staging folders of exports whose process is
    // gone (a kill, a crash).
    static void RemoveLeftovers();

private:
    QString m_strFinal;
    QString m_strStaging;
};
