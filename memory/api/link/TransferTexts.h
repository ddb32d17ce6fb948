#pragma once
// The words a failed transfer is reported with, where a result code has words of its own; the
// editor's box and the host's say them alike.

#include "memory/api/link/TransferResult.h"

inline constexpr const char* kSyncFailedCablesText =
    "Synchronization failed.\n\nPlease ensure that your cables are connected.";
inline constexpr const char* kSyncFailedAutomixText =
    "Synchronization failed.\n\nNot enough Automix memory is available on the console.\nPlease clear some Automix "
    "data in the Library window and try again.";
// Answers that never agree come from a console whose controls are moved, or from a wire that
// damages what it carries.
inline constexpr const char* kSyncFailedChangingText =
    "Synchronization failed.\n\nThe console's values kept changing while the editor read them.\nPlease ensure that "
    "your cables are connected and sound, leave the console's controls alone and try again.";
// A transfer another host command started holds the link: told apart from a cable fault.
inline constexpr const char* kSyncFailedBusyText =
    "Synchronization failed.\n\nAnother transfer is running.\nPlease wait until it has ended and try again.";
// Added to a failed transfer's words where the transfer was to make equal two ends known apart
// (a console back from silence holding other values than the editor).
inline constexpr const char* kStillApartText =
    "\n\nThe console and the editor stay apart until a Re-Synchronize... from the Synchronization menu.";

// The words of a failed transfer's result, as the editor's boxes say them.
inline const char* transferFailureText(int result, bool otherTransferRunning)
{
    return result == kTransferNoAutomixRoom ? kSyncFailedAutomixText
        : result == kTransferKeptChanging   ? kSyncFailedChangingText
        : otherTransferRunning              ? kSyncFailedBusyText
                                            : kSyncFailedCablesText;
}
