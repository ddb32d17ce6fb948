#pragma once
// Controls that show a sample count as milliseconds step it in tenths of a millisecond at the
// console's sampling frequency, as the console's own encoders do. Pure function; any thread.

// The sample count moved by steps tenths of a millisecond (negative: down), with the whole kHz
// of the sampling frequency and truncating integer division throughout: at 48 kHz 4800 samples
// (100.0 ms) and one step up give 4804 (100.1 ms).
int stepSamplesByTenthsOfMs(int samples, int steps, double frequencyKHz);
