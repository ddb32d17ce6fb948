#pragma once
// The process's resident memory, as the window benchmarks report it.

#include <fstream>
#include <string>

// A line of /proc/self/status given in kB, in MB; -1 where it cannot be read.
inline double statusMegabytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name) {
            double kB = 0;
            status >> kB;
            return kB / 1024.0;
        }
        std::getline(status, key);
    }
    return -1;
}

// VmRSS: what the process holds now.
inline double residentMegabytes() { return statusMegabytes("VmRSS:"); }
// VmHWM: the most it has held so far.
inline double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }
