#pragma once
// What a note of the notification window is: PopMsg's type. Stored in the
// message history, so the values stay.
enum MessageKind : int
{
    MSG_KIND_ERROR = 0,
    MSG_KIND_INFO = 1,
    // A file was written: the note opens its folder.
    MSG_KIND_FILE_READY = 2,
    // A background task moved on: the note opens its task list.
    MSG_KIND_TASK = 3,
    // A face snapshot: the note shows the face record, no text.
    MSG_KIND_FACE_SNAP = 4,
};

// The buttons of a question box (MyMessagBox::ShowMessage).
enum MessageBoxKind : int
{
    MSGBOX_OK_CANCEL = 0,
    MSGBOX_YES_NO = 1,
    MSGBOX_OK = 2,
};
