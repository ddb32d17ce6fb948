#pragma once
// Results of a request to the console and of a transfer, as the callers and the host see them.
// Failures of the host connection are the COM codes E_FAIL and E_UNEXPECTED.

#include "platform/com/ComBase.h"

inline constexpr int kTransferOk = 0;
inline constexpr int kTransferCancelled = 1223;      // the user cancelled while a request waited
inline constexpr int kTransferTimedOut = 1460;       // the console's answer did not come in time
inline constexpr int kTransferNoAutomixRoom = -15;   // the automix data would not fit the console
inline constexpr int kTransferRefused = int(E_FAIL); // an answer came that could not be taken
// The console answered a table read, but no two answers in a row agreed: its values kept
// changing (or the wire damaged them) while the editor asked. A store's refusal travels as a
// transfer's result too (a 16-bit status read as int16_t), so this code lies outside every
// 16-bit value, signed or not.
inline constexpr int kTransferKeptChanging = -0x10010;

// How long a request waits for the console's answer.
inline constexpr int kRequestTimeoutMs = 5000;
inline constexpr int kAutomixRequestTimeoutMs = 180000;
