#pragma once
// The channel follower of a window (CHardwareWidget): the invisible child that says which
// console channel the window stands for and moves it to another one. Controls below the
// window reach it through this interface, found with findHardwareWidget; the follower itself is
// a QObject that announces every move with its signal channelChanged(int). GUI thread only.

class QObject;

class IChannelFollower
{
public:
    // The channel the window stands for: its fixed channel when it is locked to one, else the
    // channel selected on the console.
    virtual int currentChannel() const = 0;
    // Moves the window to a console channel; channels the follower cannot show are ignored.
    virtual void changeChannel(int channel) = 0;

protected:
    ~IChannelFollower() = default;
};

// The first descendant of window, searched depth first whatever its name, that is a channel
// follower; null when there is none or window is null.
IChannelFollower* findHardwareWidget(const QObject* window);
