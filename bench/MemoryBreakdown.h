#pragma once
// Where a process's resident memory lies now, by what it is mapped from, read from
// /proc/self/smaps: printed as "mem_<part>_kb N" lines beside the peak ("peak_rss_kb"), for the
// game's session and for the window peers it is measured beside.
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace benchmemory {

// The part of the program a mapping's file belongs to.
inline std::string PartOf(const std::string& path) {
    const auto has = [&](const char* piece) { return path.find(piece) != std::string::npos; };
    if (path.empty()) return "anonymous";  // the allocators' arenas, textures, buffers
    if (path == "[heap]") return "heap";
    if (path.rfind("[stack", 0) == 0) return "stacks";
    if (path[0] == '[') return "kernel";  // [vdso], [vvar]
    if (has("libLLVM")) return "llvm";
    if (has("swrast_dri") || has("libgallium") || has("libGLX_mesa") || has("libglapi") || has("libEGL_mesa"))
        return "mesa";
    if (has("libQt6")) return "qt";
    if (has("/fonts/") || has(".ttf") || has(".ttc") || has(".otf") || has(".pcf")) return "fonts";
    if (has("libicu")) return "icu";
    if (has("/locale/") || has(".qm") || has("/gconv/")) return "translations";
    if (has("/tmp/") || has("/dev/shm") || has("SYSV") || has("memfd:")) return "shared_buffers";
    if (has(".so")) return "other_libraries";
    return "program_and_files";  // the program itself, its data files
}

inline long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident kB now, summed by partOf(mapping's path), read line by line: reading the whole file at
// once would itself cost the process a megabyte or two at the moment its peak is taken.
template <class PartOfPath = std::string (*)(const std::string&)>
std::map<std::string, long> ResidentByPart(PartOfPath partOf = &PartOf) {
    std::map<std::string, long> kb;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, part = partOf(std::string());
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {  // a mapping: range perms offset dev inode path
            std::string perms, offset, device, inode, path;
            fields >> perms >> offset >> device >> inode;
            std::getline(fields >> std::ws, path);
            part = partOf(path);
        } else if (first == "Rss:") {
            long value = 0;
            fields >> value;
            kb[part] += value;
        }
    }
    return kb;
}

inline void PrintResidentByPart() {
    long total = 0;
    for (const auto& [part, value] : ResidentByPart()) {
        std::printf("mem_%s_kb %ld\n", part.c_str(), value);
        total += value;
    }
    std::printf("mem_total_now_kb %ld\n", total);
}

}  // namespace benchmemory
