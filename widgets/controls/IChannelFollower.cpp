#include "widgets/controls/IChannelFollower.h"

#include <QObject>

IChannelFollower* findHardwareWidget(const QObject* window)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->children()) {
        if (auto* follower = dynamic_cast<IChannelFollower*>(child))
            return follower;
        if (IChannelFollower* below = findHardwareWidget(child))
            return below;
    }
    return nullptr;
}
