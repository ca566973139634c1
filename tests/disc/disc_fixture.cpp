/*
 * Builds the disc images and scratch files the disc tests run on. iso_build lays out an ISO 9660
 * image in memory, using the small record writers above it, and wrap_2352 turns its sectors into
 * raw ones; the caller then puts the bytes on disk with write_bytes, usually inside a tmp_dir
 * folder that the caller removes. The remaining helpers run shell commands, and sox_tone builds on
 * them to return audio sectors.
 */
#include "disc/disc_fixture.h"

#include "common/file_bytes.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Stores the value little-endian, then big-endian, as ISO 9660 numeric fields need: 2048 becomes
// 00 08 08 00.
void put_both16(uint8_t *p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}
void put_both32(uint8_t *p, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        p[i] = (uint8_t)(v >> (8 * i));
        p[7 - i] = (uint8_t)(v >> (8 * i));
    }
}

// One directory record at p; returns its length.
size_t dir_record(uint8_t *p, const std::string &name, uint32_t sector, uint32_t size, int dir) {
    size_t nl = name.size();
    // Records have even length, so an odd sum gains a pad byte: a 10-character name gives 43,
    // stored as 44. The length must fit the single byte p[0].
    size_t len = 33 + nl + ((33 + nl) & 1);
    memset(p, 0, len);
    p[0] = (uint8_t)len;
    put_both32(p + 2, sector);
    put_both32(p + 10, size);
    p[25] = dir ? 2 : 0;
    put_both16(p + 28, 1);
    p[32] = (uint8_t)nl;
    memcpy(p + 33, name.data(), nl);
    return len;
}

}  // namespace

std::vector<uint8_t> iso_build(const std::vector<iso_entry> &entries, const std::string &system_text,
                               uint32_t min_sectors) {
    // Root directory: "." and "..", then the entries, never splitting a record across sectors.
    std::vector<uint8_t> root(2048 * 8, 0);
    // Eight sectors stay reserved for the root however few it uses, so files start at sector 26
    // and the records must fit in 16,384 bytes.
    uint32_t next = ISO_ROOT_SECTOR + 8;  // first file sector
    std::vector<uint32_t> where(entries.size());
    for (size_t i = 0; i < entries.size(); i++) {
        if (entries[i].dir_sector >= 0) {
            where[i] = (uint32_t)entries[i].dir_sector;
            continue;
        }
        where[i] = next;
        // Rounds up to whole sectors: 3000 bytes take 2, empty data takes none.
        next += (uint32_t)((entries[i].data.size() + 2047) / 2048);
    }
    size_t off = 0;
    uint32_t root_size = 0;
    auto add = [&](const std::string &n, uint32_t s, uint32_t sz, int d) {
        size_t need = 33 + n.size() + ((33 + n.size()) & 1);
        // With off at 2030, a 44-byte record moves to 2048; the zeros left behind end that
        // sector's records.
        if (off % 2048 + need > 2048) off = (off / 2048 + 1) * 2048;
        off += dir_record(root.data() + off, n, s, sz, d);
    };
    // Size 0 is a placeholder, since the root's size is known only after the last record.
    add(std::string(1, '\0'), ISO_ROOT_SECTOR, 0, 1);
    add(std::string(1, '\1'), ISO_ROOT_SECTOR, 0, 1);
    for (size_t i = 0; i < entries.size(); i++)
        add(entries[i].name, where[i], entries[i].dir ? 2048 : (uint32_t)entries[i].data.size(),
            entries[i].dir);
    root_size = (uint32_t)((off + 2047) / 2048 * 2048);
    // Fix the size of "." and "..".
    put_both32(root.data() + 10, root_size);
    // The "." record is 34 bytes long, so ".." starts at 34, with its size field 10 bytes in.
    put_both32(root.data() + 34 + 10, root_size);

    // Extents given through dir_sector do not enlarge the image, so a record may point past its
    // end.
    uint32_t total = next < min_sectors ? min_sectors : next;
    std::vector<uint8_t> iso((size_t)total * 2048, 0);
    memcpy(iso.data(), system_text.data(), system_text.size() < 2048 ? system_text.size() : 2048);
    uint8_t *pvd = iso.data() + 16 * 2048;
    pvd[0] = 1;
    memcpy(pvd + 1, "CD001", 5);
    pvd[6] = 1;
    put_both32(pvd + 80, total);
    put_both16(pvd + 128, 2048);
    dir_record(pvd + 156, std::string(1, '\0'), ISO_ROOT_SECTOR, root_size, 1);
    uint8_t *term = iso.data() + 17 * 2048;
    term[0] = 255;
    memcpy(term + 1, "CD001", 5);
    term[6] = 1;
    memcpy(iso.data() + (size_t)ISO_ROOT_SECTOR * 2048, root.data(), root_size);
    for (size_t i = 0; i < entries.size(); i++)
        if (!entries[i].dir && entries[i].dir_sector < 0 && !entries[i].data.empty())
            memcpy(iso.data() + (size_t)where[i] * 2048, entries[i].data.data(), entries[i].data.size());
    return iso;
}

std::vector<uint8_t> wrap_2352(const std::vector<uint8_t> &iso, uint32_t first_lba) {
    // A trailing partial sector is dropped.
    size_t n = iso.size() / 2048;
    std::vector<uint8_t> out(n * 2352, 0);
    for (size_t i = 0; i < n; i++) {
        uint8_t *s = out.data() + i * 2352;
        s[0] = 0;
        memset(s + 1, 0xFF, 10);
        s[11] = 0;
        // Headers count from two seconds (150 frames) before LBA 0, so LBA 0 is stamped 00:02:00.
        uint32_t fad = (uint32_t)(first_lba + i + 150);
        auto bcd = [](uint32_t v) { return (uint8_t)((v / 10) << 4 | (v % 10)); };
        s[12] = bcd(fad / 4500);
        s[13] = bcd(fad / 75 % 60);
        s[14] = bcd(fad % 75);
        s[15] = 1;
        memcpy(s + 16, iso.data() + i * 2048, 2048);
    }
    return out;
}

std::string tmp_dir(const char *tag) {
    std::string t = std::string("/tmp/bvdisc_") + tag + "_XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable, terminated copy.
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) abort();
    return std::string(buf.data());
}

void write_bytes(const std::string &path, const std::vector<uint8_t> &data) {
    FILE *fp = fopen(path.c_str(), "wb");
    if (!fp) abort();
    if (!data.empty()) fwrite(data.data(), 1, data.size(), fp);
    fclose(fp);
}

void write_text(const std::string &path, const std::string &text) {
    write_bytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> read_bytes(const std::string &path) {
    return file_bytes(path);
}

int file_exists(const std::string &path) {
    struct stat st;
    // Folders count too, and a link whose target is gone does not.
    return stat(path.c_str(), &st) == 0;
}

bool have_tool(const char *name) {
    std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return system(cmd.c_str()) == 0;
}

int run(const std::string &cmd) {
    int rc = system(cmd.c_str());
    // A command ended by a signal has no exit status and gives -1.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::vector<uint8_t> sox_tone(uint32_t sectors, int freq) {
    std::string dir = tmp_dir("sox");
    std::string out = dir + "/tone.raw";
    char cmd[512];
    // 588 stereo 16-bit frames fill 2352 bytes, so 75 sectors ask for 44,100 samples, one second.
    snprintf(cmd, sizeof cmd,
             "sox -n -r 44100 -c 2 -b 16 -e signed -L -t raw %s synth %us sine %d 2>/dev/null", out.c_str(),
             sectors * 588, freq);
    std::vector<uint8_t> data;
    if (run(cmd) == 0) data = read_bytes(out);
    // The file goes first because rmdir removes only empty folders.
    remove(out.c_str());
    rmdir(dir.c_str());
    // Fixes the length whatever sox wrote; if it failed, the result is all silence.
    data.resize((size_t)sectors * 2352, 0);
    return data;
}
