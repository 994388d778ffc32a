#pragma once

// Observers are called on a thread of the service library, never on the GUI
// thread. A callback copies what it needs and touches no widget.
template <class T>
class IObserver
{
public:
    virtual ~IObserver() {}
    virtual void OnNotify(T* pData) = 0;
};
