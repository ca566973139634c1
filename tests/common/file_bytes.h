// A whole file read into memory: program images, disc images and track files made for a test.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

// Appends the file's bytes to *out; false when it cannot be opened.
inline bool read_file_bytes(const std::string &path, std::vector<uint8_t> *out) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
    fclose(f);
    return true;
}

// The file's bytes, empty when it cannot be read.
inline std::vector<uint8_t> file_bytes(const std::string &path) {
    std::vector<uint8_t> out;
    read_file_bytes(path, &out);
    return out;
}
