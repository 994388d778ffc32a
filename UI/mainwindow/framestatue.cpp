#include "framestatue.h"

#include "core/pop_info.h"

FrameStatue::FrameStatue(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameStatue"));
    resize(860, 35);
    setMinimumHeight(33);
    setMaximumHeight(35);
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
}

void FrameStatue::OnShowTask(int lTaskType)
{
    Q_UNUSED(lTaskType); // the task window shows this type once it exists
    emit hide_frame_pop();
}
