#pragma once
// The host's log of what it says to the user: the lines the host's services and the editor's
// module write for the user through the toolkit's messages (category kUserLogCategory, such as
// the picture cache's folder, said from any thread and also before the window exists) go to
// standard error in their own words and to the window's Host log once a window is given. Every
// other message keeps the toolkit's own handling.
//
// Threads: one at a time; made, given its window and destroyed on the GUI thread. Messages come
// from any thread; they reach the window through its event queue.

#include <QStringList>

class CHostWindow;

class CHostLog final
{
public:
    CHostLog();
    ~CHostLog();
    CHostLog(const CHostLog&) = delete;
    CHostLog& operator=(const CHostLog&) = delete;

    // The lines said so far are added to the window's log at once, each later one as it comes,
    // until the window is destroyed.
    void showIn(CHostWindow* window);
    // The user's lines said so far (the first ones, a bounded number).
    QStringList lines() const;
};
