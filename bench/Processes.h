#pragma once

#include "base/Files.h"
#include "base/Format.h"
#include "base/Seconds.h"
#include "base/Strings.h"

#include <sstream>
#include <unistd.h>

namespace marnavo {

// User and system time of all the threads of a process.
inline Seconds ProcessorTime(int process) {
    // The fields after the name, which is in brackets and may hold spaces; utime and stime are the 12th and 13th.
    const std::string stat = ReadFile(Format("/proc/{0}/stat", process)).value();
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<double> numbers;
    std::string field;
    while (fields >> field)
        numbers.push_back(std::atof(field.c_str()));
    return Seconds((numbers.at(11) + numbers.at(12)) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// A field of the process's status in MiB: VmRSS for now, and VmHWM for the most so far. The process is a number, or
// "self".
inline double ResidentMebibytes(const std::string& process, const std::string& field) {
    return std::stod(Split(ReadFile("/proc/" + process + "/status").value(), field + ":").at(1)) / 1024;
}

} // namespace marnavo
