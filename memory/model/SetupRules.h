#pragma once
// Link rules of the setup and backup memory: recall-safe and global-paste modes, MIDI, remote,
// machine and time-reference ports, the remote layers and remote function, slot-card plug-in
// parameters, preferences that act on the scene memory, digital I/O, LCD state and the
// per-unit copies. Port cells take a change only during a recall or when it carries flag kinds
// 4 and 32 (a value the console reports), never from an editor edit.

#include "memory/model/LinkRule.h"

#include <cstdint>

// Whether a port cell (terminal and port number of a connection) may take a change.
bool portEditAllowed(CElement* const* elements, uint32_t flags);

bool recallSafeEnableRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool globalPasteEnableRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool effectRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool geqRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool pluginRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool pluginKnobRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool pluginPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool machineConfigRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool remoteRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool remoteFunctionRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool remoteFreeChannelRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool machineControlRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool xn520Rule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool preferenceRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool dioRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool automixSetupRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool writeThroughRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool midiPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool dawCtrlPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool cascadeLinkRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool timeReferenceRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool esamSetupRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool lcdRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool lcdCursorRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool unitCopyRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outPortTrimRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
