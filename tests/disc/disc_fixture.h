// Disc images made by the tests: a small ISO 9660 writer, MODE1/2352 wrapping, sox tones, temp folders.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct iso_entry {
    std::string name;  // as recorded, e.g. "GAME.BIN;1"
    std::vector<uint8_t> data;
    int dir = 0;          // a directory record
    int dir_sector = -1;  // when >= 0: the record's extent (its data is not stored)
};

// ISO 9660 image of 2048-byte sectors: the first sector carries the system text, the root lists the
// entries in order, and the image is padded to at least min_sectors.
std::vector<uint8_t> iso_build(const std::vector<iso_entry> &entries, const std::string &system_text,
                               uint32_t min_sectors = 0);
// Sector where iso_build puts the root directory.
constexpr uint32_t ISO_ROOT_SECTOR = 18;

// Raw MODE1/2352 sectors around 2048-byte user data (sync, header, data, zeroed EDC/ECC).
std::vector<uint8_t> wrap_2352(const std::vector<uint8_t> &iso, uint32_t first_lba = 0);

std::string tmp_dir(const char *tag);  // a new empty folder under /tmp
void write_bytes(const std::string &path, const std::vector<uint8_t> &data);
void write_text(const std::string &path, const std::string &text);
std::vector<uint8_t> read_bytes(const std::string &path);
int file_exists(const std::string &path);
// Raw 16-bit little-endian stereo of a sine at freq for the number of sectors (588 frames each), from sox.
std::vector<uint8_t> sox_tone(uint32_t sectors, int freq);
// A test fails when a tool the set-up script installs is missing.
bool have_tool(const char *name);
// Runs a command through the shell; its exit status.
int run(const std::string &cmd);
