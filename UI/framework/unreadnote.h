#pragma once
// A page's "could not be read" state. A page whose opening read (a list, a
// record) failed must not pass an empty list off as nothing stored, nor
// defaults as what is stored: the note stands in the page where it shows
// the data, saying what could not be read and why, and the widgets that act
// on the unread data stay disabled until a read succeeds.
//
// The guard keeps a widget disabled whatever the page sets meanwhile (its
// rights, its selection rules) and leaves it as the page last set it once a
// read succeeds: a page never asks the note before it enables a button.
//
// The note takes no Tab stop; its text is its accessible name, and a screen
// reader is alerted when it comes up.
//
// The code of a failed read is shown once as a note of its own when the
// page goes from read to unread; later failures of the same state only
// refresh the text and are logged, so a page that reads again on every
// event does not pop up at each one.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <initializer_list>

class UnreadNote : public QLabel
{
    Q_OBJECT
public:
    // strWhat names what could not be read ("The user list could not be
    // read."). Hidden until a read fails.
    UnreadNote(const QString& strWhat, QWidget* parent);
    ~UnreadNote() override;

    // Widgets kept disabled while the data is unread.
    void Guard(std::initializer_list<QWidget*> widgets);
    void Guard(const QList<QWidget*>& widgets);

    // Takes a read's code and answers true when it read. A failure shows
    // the note and closes the guarded widgets; a success hides it and gives
    // them back. bShowCode false leaves the code's note to the caller (one
    // that gathers several reads into one note).
    bool Take(int nCode, bool bShowCode = true);

    bool Unread() const { return m_nCode != 0; }
    // The code of the failed read, 0 when read.
    int Code() const { return m_nCode; }
    QString What() const { return m_strWhat; }
    // Names what could not be read anew (another language); a note up
    // says it at once.
    void SetWhat(const QString& strWhat);
    // The note's text for a code: what could not be read, and why.
    static QString TextFor(const QString& strWhat, int nCode);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Close(QWidget* pWidget);

    QString m_strWhat;
    int m_nCode = 0;
    bool m_bClosing = false;
    QList<QPointer<QWidget>> m_listGuarded;
};
