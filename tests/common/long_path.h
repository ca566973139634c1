// Paths of an exact length, for the tests of the install folder's length limit.
#pragma once

#include <stdlib.h>

#include <string>

#include "platform/fs/bv_fs.h"

// A path of exactly length bytes that starts with base and its links followed (base must exist), in
// names of at most 200 bytes; its folders, the last one too, are made when make.
inline std::string long_path(const std::string &base, size_t length, bool make) {
    char *real = realpath(base.c_str(), nullptr);
    std::string p = real ? real : base;
    free(real);
    while (p.size() < length) {
        size_t room = length - p.size() - 1;
        // The last name is never shorter than a few bytes.
        size_t n = room > 200 ? (room - 200 < 8 ? 150 : 200) : room;
        p += "/" + std::string(n, 'd');
    }
    if (make) bv_fs_mkdirs(p.c_str());
    return p;
}
