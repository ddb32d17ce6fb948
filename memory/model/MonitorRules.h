#pragma once
// Link rules of the control-room and surround monitor: bass-management presets, the monitor
// matrix the surround format allows, the monitor-bus solo, the SPL-85 calibration snap, the
// speaker oscillator, the standard sources with their backups, the 2-track source limits and
// the dim state, which counts the sources holding the dim on (talkback, slate, oscillator).

#include "memory/model/LinkRule.h"

#include <cstdint>

// Writes the filter, attenuation and amplifier settings of a bass-management pattern; with
// checkAmp the amplifier keeps a value the user may have chosen.
void applyBassManagePreset(CElement* const* elements, int32_t pattern, uint32_t flags, bool checkAmp);
// Re-applies a fixed bass-management preset that is switched on (after init and after a
// surround monitor library recall).
void refreshSurroundMonitor(CElement* const* elements, uint32_t flags);

bool surroundMonitorRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool monitorBusRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool monitorPatchRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool monitorRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool oscSettingRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
