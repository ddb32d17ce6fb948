/*
 * Keeps a per-thread chain of recordings, linked through m_outer with the newest at its head, and
 * hands an access to the nearest one whose memory image matches.
 */
#include "memory/model/CellAccessRecording.h"

CellAccessRecording::CellAccessRecording(const CMixerMemory& memory, ICellAccessRecorder& recorder)
    : m_memory(memory),
      m_recorder(recorder),
      m_outer(s_innermost)
{
    s_innermost = this;
}

// Puts back the head saved at construction, so recordings have to end in reverse order of their
// start.
CellAccessRecording::~CellAccessRecording() { s_innermost = m_outer; }

void CellAccessRecording::tell(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel,
                               Access access, int32_t value) const
{
    for (const CellAccessRecording* recording = this; recording; recording = recording->m_outer) {
        // Images are matched by address: with a recording of image A nested in one of B, an access
        // to B passes over A's recorder and reaches B's.
        if (&recording->m_memory != memory)
            continue;
        switch (access) {
        case Access::Read: recording->m_recorder.cellRead(element, param, channel, value); break;
        case Access::Change: recording->m_recorder.cellChanged(element, param, channel); break;
        case Access::Carried: recording->m_recorder.cellCarried(element, param, channel); break;
        case Access::Kept: recording->m_recorder.cellKept(element, param, channel); break;
        }
        return;
    }
}
