#pragma once

// Pieces shared by the benchmark programs: the generated netlist and the main() that keeps
// freed memory, so that every iteration runs on warm memory.

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pinsync::bench {

// A Tango netlist of nets of five nodes: one on the FPGA U1, four on resistors.
inline QByteArray GenerateNetlist(int nets)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(nets) * 60);
    bytes.append("[\r\nU1\r\nFBGA780\r\nFPGA\r\n]\r\n\r\n");
    for (int net = 0; net < nets; ++net) {
        bytes.append("(\r\nNET_");
        bytes.append(QByteArray::number(net));
        bytes.append("\r\nU1-");
        bytes.append(QByteArray::number(net % 780));
        bytes.append("\r\n");
        for (int node = 1; node < 5; ++node) {
            bytes.append("R");
            bytes.append(QByteArray::number(net % 1000 + node));
            bytes.append("-1\r\n");
        }
        bytes.append(")\r\n");
    }
    return bytes;
}

// glibc gives freed memory back to the system past a threshold that large inputs pass and
// small ones do not: the large would then pay the kernel's page faults at every iteration
// and the small none. Keeping freed memory compares the work alone; the first load of a
// fresh process still pays them once.
inline void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
}

inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pinsync::bench
