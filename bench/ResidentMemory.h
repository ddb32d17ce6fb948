#pragma once
// The process's resident memory, as the window benchmarks report it.

#include <fstream>
#include <string>

// VmRSS of /proc/self/status in MB; -1 where it cannot be read.
inline double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kB = 0;
            status >> kB;
            return kB / 1024.0;
        }
        std::getline(status, key);
    }
    return -1;
}
