#pragma once
// Controls that show a sample count as milliseconds step it in tenths of a millisecond at the
// console's sampling frequency, as the console's own encoders do. Pure function; any thread.

// The sample count moved by steps tenths of a millisecond (negative: down), with the whole kHz
// of the sampling frequency and truncating integer division throughout: at 48 kHz 4800 samples
// (100.0 ms) and one step up give 4804 (100.1 ms).
int stepSamplesByTenthsOfMs(int samples, int steps, double frequencyKHz);

// The same with the rate's tenths of a kHz (441 at 44.1 kHz) in the rounding to the nearest
// tenth of a millisecond and its samples per second (44100) in the step back to samples: at
// 44.1 kHz 441 samples and one step up give 445 (10.1 ms).
int stepSamplesByTenthsAtRate(int samples, int steps, double frequencyKHz);
