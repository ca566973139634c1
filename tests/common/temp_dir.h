// A temporary folder for a test, removed with everything in it when the test ends, and the whole
// content of a file as a string for comparing what was written.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fs/bv_fs.h"

struct temp_dir {
    std::string path;
    // prefix names the folder under /tmp, so a folder left by a crashed run shows which test made it.
    explicit temp_dir(const char *prefix = "bv_test") {
        std::string tmpl = "/tmp/";
        tmpl += prefix;
        tmpl += "_XXXXXX";
        path = mkdtemp(tmpl.data());
    }
    ~temp_dir() { bv_fs_remove_tree(path.c_str()); }
    temp_dir(const temp_dir &) = delete;
    temp_dir &operator=(const temp_dir &) = delete;
    std::string at(const std::string &name) const { return path + "/" + name; }
};

// The file's bytes, or "<none>" when it cannot be read.
inline std::string file_text(const std::string &path) {
    uint64_t size = 0;
    char *data = bv_fs_load(path.c_str(), 1ull << 32, &size);
    if (!data) return "<none>";
    std::string s(data, size);
    std::free(data);
    return s;
}
