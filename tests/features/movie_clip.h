// The movie tests' clip: AV1 in IVF made by aomenc (aom-tools) from a y4m written here, one solid grey
// per frame (frame i has luma 16 + 5i), made once per build folder.
#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int W = 64, H = 48, FRAMES = 40;
inline int luma_of(int frame) {
    return 16 + 5 * frame;
}
inline int grey_of(int frame) {
    int v = (76308 * luma_of(frame) - 1188160) >> 16;
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

inline std::string read_all(const std::string &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
inline void write_all(const std::string &p, const std::string &s) {
    std::ofstream(p, std::ios::binary) << s;
}

// The clip, made once per build folder (atomically, as several test processes may ask at once).
inline const std::string &clip() {
    static std::string bytes;
    if (!bytes.empty()) return bytes;
    const std::string out = "ft_movie_solid.ivf";
    bytes = read_all(out);
    if (!bytes.empty()) return bytes;
    char dir[] = "/tmp/ft_y4m_XXXXXX";
    std::string d = mkdtemp(dir);
    std::string y4m =
        "YUV4MPEG2 W" + std::to_string(W) + " H" + std::to_string(H) + " F24:1 Ip A1:1 C420jpeg\n";
    for (int i = 0; i < FRAMES; ++i) {
        y4m += "FRAME\n";
        y4m += std::string(W * H, (char)luma_of(i));
        y4m += std::string(W * H / 2, (char)128);
    }
    write_all(d + "/in.y4m", y4m);
    std::string cmd = BV_AOMENC " --ivf --limit=";
    cmd += std::to_string(FRAMES);
    cmd += " --cpu-used=8 --end-usage=q --cq-level=4 --lag-in-frames=0 --threads=2 -q -o '" + d;
    cmd += "/out.ivf' '" + d + "/in.y4m' 2>/dev/null";
    EXPECT_EQ(system(cmd.c_str()), 0) << "aomenc (aom-tools) must be installed: " << cmd;
    bytes = read_all(d + "/out.ivf");
    std::string tmp = out + "." + std::to_string(getpid());
    write_all(tmp, bytes);
    rename(tmp.c_str(), out.c_str());
    (void)system(("rm -rf '" + d + "'").c_str());
    return bytes;
}

}  // namespace
