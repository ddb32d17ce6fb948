#pragma once
// A window's channel follower as the popup tests need it: it records every move asked of it,
// and announces a move to a channel it does not show yet, as the real follower does.

#include "widgets/controls/IChannelFollower.h"

#include <QWidget>

#include <vector>

class CFakeFollower : public QWidget, public IChannelFollower
{
    Q_OBJECT

public:
    explicit CFakeFollower(QWidget* parent, int channel = 0) : QWidget(parent), channel(channel) { hide(); }

    int currentChannel() const override { return channel; }
    void changeChannel(int to) override
    {
        moves.push_back(to);
        if (to == channel)
            return;
        channel = to;
        emit channelChanged(to);
    }

    int channel;
    std::vector<int> moves;

signals:
    void channelChanged(int channel);
};
