#pragma once
// The names the console stores for titled channels and ports, as patch-matrix titles show them:
// a name of length characters is held by the parameters param .. param + length - 1 of its
// channel, one character (the low byte, Latin-1) per parameter, padded with spaces. One name
// serves a channel pair in the matrix-module, stereo-out-module and stereo-in-channel elements.
// GUI thread (the memory API locks for itself).

#include "widgets/composite/MatrixSpec.h"

#include <QString>

class TMemAPIBasic;
class TMemProxyBasic;

// The name without its trailing spaces, up to its first zero; the null string without an API.
QString readTitle(TMemAPIBasic* api, int element, int param, int length, int channel);
// Writes every character of the name, padded with spaces to length (a character the console
// cannot hold is written as 0), each with all cell flags and sent.
void writeTitle(TMemAPIBasic* api, int element, int param, int length, int channel, const QString& text);
// Observes (or stops observing) every parameter of every titled channel of the titles.
void addTitleObservers(TMemAPIBasic* api, const QList<MatrixTitleElement>& titles, TMemProxyBasic* watcher);
void removeTitleObservers(TMemAPIBasic* api, const QList<MatrixTitleElement>& titles, TMemProxyBasic* watcher);
