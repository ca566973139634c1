// Test-side writer of HD packs. tw_build lays out a correct pack; a test may then change any header
// or index field (to make damaged packs) before tw_bytes turns it into the file's bytes.
#pragma once
#include <zstd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Lays out a pack in memory and turns it into file bytes in two steps. tw_build computes the
// offsets, sizes and counts from the contents; tw_bytes then writes the fields as they stand,
// without checking them, so a change made in between reaches the file. The bytes run header,
// stored data, 32-byte index entries, name table, tail.
struct tw_file {
    std::string name;
    std::string content;
    bool compress = true;
};

// data_offset counts from the start of the file, but name_offset from the start of the name table.
struct tw_entry {
    uint64_t data_offset = 0;
    uint32_t stored_size = 0;
    uint32_t content_size = 0;
    uint8_t compression = 0;
    uint16_t name_length = 0;
    uint32_t name_offset = 0;
};

struct tw_pack {
    char magic[4] = {'B', 'V', 'P', 'K'};
    uint32_t format = 1;
    uint32_t version = 1;
    uint64_t index_offset = 0;
    uint64_t index_size = 0;
    uint32_t file_count = 0;
    std::string data;  // the stored bytes, from file offset 96 up to the index
    std::vector<tw_entry> entries;
    std::string names;  // the name table
    std::string tail;   // bytes after the index
};

// Writes the low byte first: 0x1234 in 2 bytes becomes 0x34, 0x12. The string must already reach
// at + bytes.
inline void tw_put(std::string &s, size_t at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Returns an empty string on failure; even empty content gives a frame that is not empty.
inline std::string tw_zstd(const std::string &content, int level = 3) {
    std::string out(ZSTD_compressBound(content.size()), '\0');
    size_t n = ZSTD_compress(out.data(), out.size(), content.data(), content.size(), level);
    if (ZSTD_isError(n)) return std::string();
    out.resize(n);
    return out;
}

inline tw_pack tw_build(const std::vector<tw_file> &files, uint32_t version = 1) {
    tw_pack p;
    p.version = version;
    for (const tw_file &f : files) {
        tw_entry e;
        std::string stored = f.compress ? tw_zstd(f.content) : f.content;
        // The offset is taken before the file's own bytes are appended, so it points at their
        // start.
        e.data_offset = 96 + p.data.size();
        e.stored_size = static_cast<uint32_t>(stored.size());
        e.content_size = static_cast<uint32_t>(f.content.size());
        e.compression = f.compress ? 1 : 0;
        e.name_length = static_cast<uint16_t>(f.name.size());
        e.name_offset = static_cast<uint32_t>(p.names.size());
        p.data += stored;
        p.names += f.name;
        p.entries.push_back(e);
    }
    p.file_count = static_cast<uint32_t>(files.size());
    p.index_offset = 96 + p.data.size();
    // Two files with names of 21 and 9 bytes give 2 x 32 + 30 = 94.
    p.index_size = 32 * p.entries.size() + p.names.size();
    return p;
}

inline std::string tw_bytes(const tw_pack &p) {
    std::string h(96, '\0');
    for (int i = 0; i < 4; ++i) h[i] = p.magic[i];
    tw_put(h, 4, p.format, 4);
    tw_put(h, 8, p.version, 4);
    tw_put(h, 48, p.index_offset, 8);
    tw_put(h, 56, p.index_size, 8);
    tw_put(h, 76, p.file_count, 4);
    // Bytes 0 to 7 and 24 of each entry stay zero.
    std::string index(32 * p.entries.size(), '\0');
    for (size_t i = 0; i < p.entries.size(); ++i) {
        const tw_entry &e = p.entries[i];
        size_t at = 32 * i;
        tw_put(index, at + 8, e.data_offset, 8);
        tw_put(index, at + 16, e.stored_size, 4);
        tw_put(index, at + 20, e.content_size, 4);
        index[at + 25] = static_cast<char>(e.compression);
        tw_put(index, at + 26, e.name_length, 2);
        tw_put(index, at + 28, e.name_offset, 4);
    }
    return h + p.data + index + p.names + p.tail;
}

inline bool tw_write_file(const std::string &path, const std::string &bytes) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close also counts as failure.
    return std::fclose(f) == 0 && ok;
}

inline bool tw_write(const std::string &path, const tw_pack &p) {
    return tw_write_file(path, tw_bytes(p));
}
