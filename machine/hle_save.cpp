// Saves as files. Each save is "NAME.bin" (its directory record and data, checked by length and
// hash) and "NAME.dir" (the directory record). Both are written to a temporary file, flushed to the
// disk and renamed into place, the data file first: the data file is the save, so a crash or a full
// disk at any point leaves either the old save or the new one, never a mix. A damaged or truncated
// data file reads as absent, and is renamed aside with its directory file ("NAME.bin.damaged") before
// a new save is written in its place. Only the names this writer forms are saves: any other file in
// the folder (a player's copy, "NAME (copy).bin") is neither listed nor counted nor removed.
#include "machine/hle_save.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "machine/hle_bios.h"
#include "machine/hle_mem.h"
#include "platform/fs/bv_fs.h"
#include "platform/text/bv_text.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"

namespace fs = std::filesystem;

char hle_save_dir[1024] = "saves";

namespace {

constexpr uint32_t TOTAL_SIZE = 0x8000, TOTAL_BLOCKS = 512, BLOCK_SIZE = 64, USABLE_BLOCKS = 510;
constexpr char MAGIC[4] = {'B', 'V', 'S', 'V'};
constexpr size_t HEADER = 16;  // magic, u32 payload length, u64 FNV-1a 64 of the payload

uint32_t blocks_of(uint32_t size) {
    return (size + 30 + 57) / 58;
}

void put_le32(uint8_t *p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> (8 * i));
}
uint32_t get_le32(const uint8_t *p) {
    return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

struct save_rec {
    std::string file;            // host base name
    uint8_t dir[KESP_DIR_SIZE];  // the guest's record
    std::vector<uint8_t> data;
};

std::string guest_save_name(const uint8_t *p) {
    size_t n = 0;
    while (n < KESP_NAME_LEN && p[n]) n++;
    return std::string((const char *)p, n);
}

std::string guest_name_at(uint32_t addr) {
    uint8_t b[KESP_NAME_LEN];
    for (uint32_t i = 0; i < KESP_NAME_LEN; i++) b[i] = (uint8_t)hle_raw_rd(addr + i, 1);
    return guest_save_name(b);
}

fs::path save_path(const std::string &file, const char *ext) {
    return fs::path(hle_save_dir) / (file + ext);
}

std::vector<uint8_t> framed(const uint8_t *payload, size_t n) {
    std::vector<uint8_t> out(HEADER + n);
    memcpy(out.data(), MAGIC, 4);
    put_le32(out.data() + 4, (uint32_t)n);
    uint64_t h = sh2_fnv1a64(payload, n);
    put_le32(out.data() + 8, (uint32_t)h);
    put_le32(out.data() + 12, (uint32_t)(h >> 32));
    memcpy(out.data() + HEADER, payload, n);
    return out;
}

// The payload of a framed file, or false when it is missing, truncated, damaged, larger than any save
// or not a regular file (present tells whether something is at the path).
bool unframe(const fs::path &p, std::vector<uint8_t> &payload, bool *present) {
    *present = bv_fs_exists(p.c_str()) == 1;
    if (!*present) return false;
    uint64_t size = 0;
    char *bytes = bv_fs_load(p.c_str(), HEADER + KESP_DIR_SIZE + KESP_MAX_DATA, &size);
    if (!bytes) return false;
    std::vector<uint8_t> all(bytes, bytes + size);
    free(bytes);
    if (all.size() < HEADER || memcmp(all.data(), MAGIC, 4) != 0) return false;
    uint32_t len = get_le32(all.data() + 4);
    if (all.size() != HEADER + len) return false;
    uint64_t h = get_le32(all.data() + 8) | (uint64_t)get_le32(all.data() + 12) << 32;
    if (sh2_fnv1a64(all.data() + HEADER, len) != h) return false;
    payload.assign(all.begin() + HEADER, all.end());
    return true;
}

// The marker of the saves' temporary files: a save's file "NAME.bin" is written through
// ".NAME.bin.bvtmp.XXXXXX", hidden and marked, a name only this writer makes, so that the start's
// clean-up takes no file of the player's for a leftover.
constexpr char TMP_MARK[] = ".bvtmp";

// Writes the bytes through a temporary file of this write's own (".<file>.bvtmp.XXXXXX") and renames
// them into place once they are on the disk. Only a regular file (or nothing) is replaced: a FIFO,
// device, folder or link planted at the save's name stays, and the save is not written.
bool write_atomic(const fs::path &p, const std::vector<uint8_t> &bytes) {
    if (!bv_fs_replaceable(p.c_str())) {
        fprintf(stderr, "[hle] save: %s is not a regular file\n", bv_text_shown(p).c_str());
        return false;
    }
    std::string leaf = ".";
    leaf.append(p.filename().string()).append(TMP_MARK);
    fs::path tmp = p.parent_path() / leaf;
    return bv_fs_save_via(p.c_str(), tmp.c_str(), bytes.data(), bytes.size()) == 1;
}

// The temporary name write_atomic gives a save's file: "." and a host name of a save (the characters
// hle_save_file_name keeps, and "~" of new_save_file's other names), then ".bin" or ".dir" and the
// marker.
bool is_save_tmp(const char *tmp, size_t len) {
    const size_t mark = sizeof TMP_MARK - 1;
    if (len < 1 + 1 + 4 + mark || tmp[0] != '.' || memcmp(tmp + len - mark, TMP_MARK, mark) != 0)
        return false;
    const char *ext = tmp + len - mark - 4;
    if (memcmp(ext, ".bin", 4) != 0 && memcmp(ext, ".dir", 4) != 0) return false;
    for (const char *q = tmp + 1; q < ext; ++q) {
        const char ch = *q;
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '~'))
            return false;
    }
    return true;
}

uint32_t record_size(const uint8_t *dir) {
    return (uint32_t)dir[28] << 24 | dir[29] << 16 | dir[30] << 8 | dir[31];
}

// Loads one save by its host base name; a damaged file (also one whose data length disagrees with
// the size its own record gives) is reported and reads as absent.
bool load_save(const std::string &file, save_rec &out) {
    std::vector<uint8_t> payload;
    bool present;
    if (!unframe(save_path(file, ".bin"), payload, &present) || payload.size() < KESP_DIR_SIZE ||
        record_size(payload.data()) != payload.size() - KESP_DIR_SIZE) {
        if (present)
            fprintf(stderr, "[hle] save: %s is damaged or truncated; read as absent\n",
                    bv_text_shown(save_path(file, ".bin")).c_str());
        return false;
    }
    out.file = file;
    memcpy(out.dir, payload.data(), KESP_DIR_SIZE);
    out.data.assign(payload.begin() + KESP_DIR_SIZE, payload.end());
    return true;
}

// The part of a host base name that hle_save_file_name forms, when the name is one new_save_file
// gives: that part alone, or followed by "~2" to "~999" (no leading zero). Empty for any other name.
std::string save_file_base(const std::string &file) {
    const size_t tilde = file.find('~');
    const std::string base = file.substr(0, tilde);
    if (base.size() > KESP_NAME_LEN) return std::string();
    for (const char ch : base)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'))
            return std::string();
    if (tilde == std::string::npos) return base;
    const std::string num = file.substr(tilde + 1);
    if (num.empty() || num.size() > 3 || num[0] == '0' || num == "1") return std::string();
    for (const char ch : num)
        if (ch < '0' || ch > '9') return std::string();
    return base;
}

// Every sound save in the folder; listed (when given) tells whether the folder could be read whole
// (a missing folder counts as read: it holds no saves). Only the files this writer makes count: a
// name new_save_file gives, holding a save of a guest name that maps to it. Any other file is the
// player's and is left out without a word.
std::vector<save_rec> all_saves(bool *listed = nullptr) {
    std::vector<save_rec> out;
    std::error_code ec;
    std::vector<std::string> names;
    fs::directory_iterator it(hle_save_dir, ec), end;
    if (listed) *listed = !ec || ec == std::errc::no_such_file_or_directory;
    for (; !ec && it != end; it.increment(ec)) {
        fs::path p = it->path();
        if (p.extension() == ".bin" && !save_file_base(p.stem().string()).empty() && it->is_regular_file(ec))
            names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) {
        save_rec r;
        if (!load_save(n, r)) continue;
        char mapped[16];
        hle_save_file_name(guest_save_name(r.dir).c_str(), mapped);
        if (save_file_base(n) == mapped) out.push_back(std::move(r));
    }
    return out;
}

// Blocks taken by the saves, leaving out the one named except (when not null).
uint32_t used_blocks(const std::vector<save_rec> &saves, const std::string *except) {
    uint32_t used = 0;
    for (const save_rec &s : saves)
        if (!except || guest_save_name(s.dir) != *except) used += blocks_of((uint32_t)s.data.size());
    return used;
}

// The save of that guest name, when present and sound: usually in the file its name maps to, else
// (two guest names that map to the same file) in one of the files beside it.
bool find_save(const std::string &name, save_rec &out) {
    char file[16];
    hle_save_file_name(name.c_str(), file);
    bool found = false;
    for (save_rec &s : all_saves()) {
        if (guest_save_name(s.dir) != name || (found && s.file != file)) continue;
        found = true;
        out = std::move(s);
        if (out.file == file) break;
    }
    return found;
}

// The file a new save of that guest name goes to: the one its name maps to, unless that holds another
// guest name's save (names differing only in replaced characters), which must not be overwritten;
// then the first free "NAME~n" ("~" is in no mapped name).
std::string new_save_file(const std::string &name) {
    char file[16];
    hle_save_file_name(name.c_str(), file);
    std::string base = file, cand = base;
    for (int n = 2; n < 1000; n++) {
        std::vector<uint8_t> payload;
        bool present;
        if (!unframe(save_path(cand, ".bin"), payload, &present) || payload.size() < KESP_DIR_SIZE ||
            guest_save_name(payload.data()) == name)
            return cand;  // free, damaged (kept aside before the write) or this name's own
        cand = base + "~" + std::to_string(n);
    }
    return std::string();
}

// A data file at a save's name that is not a sound save (damaged, truncated, unreadable) is renamed
// aside with its directory file before a new save takes the name: to "NAME.bin.damaged" and
// "NAME.dir.damaged" (".2" and on when either name is taken; never over an earlier copy). Names
// ending so are no save's. The player is told which file it was and where it is kept. False, after
// its line, when the data file cannot be kept aside: then nothing may be written in its place.
constexpr char ASIDE[] = ".damaged";

// The name of the n-th copy of a save's file kept aside.
std::string aside_name(const fs::path &p, int n) {
    std::string to = p.string() + ASIDE;
    if (n > 1) to.append(".").append(std::to_string(n));
    return to;
}

bool keep_damaged_aside(const std::string &file) {
    const fs::path bin = save_path(file, ".bin"), dir = save_path(file, ".dir");
    struct stat st;
    const bool has_dir = lstat(dir.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    int n = 1, err = EEXIST;
    for (; n <= 99; ++n) {
        if (has_dir && lstat(aside_name(dir, n).c_str(), &st) == 0) continue;  // the pair keeps one number
        if (bv_fs_rename_noreplace(bin.c_str(), aside_name(bin, n).c_str())) break;
        err = errno;
        if (err != EEXIST) break;
    }
    if (n > 99 || err != EEXIST) {
        fprintf(stderr,
                "[hle] save: %s is damaged or cannot be read, and it cannot be kept aside (%s); the new save "
                "is not written, so that it does not take the old one's place\n",
                bv_text_shown(bin).c_str(), n > 99 ? "99 earlier copies are in the way" : strerror(err));
        return false;
    }
    std::string kept_dir;
    // The directory file goes beside it (another number only when one was made meanwhile).
    for (int m = n; has_dir && m <= 99; ++m) {
        if (bv_fs_rename_noreplace(dir.c_str(), aside_name(dir, m).c_str())) {
            kept_dir = ", its directory file as " + bv_text_shown(aside_name(dir, m));
            break;
        }
        if (errno != EEXIST || m == 99) {
            kept_dir = std::string(" (its directory file cannot be kept: ") + strerror(errno) + ")";
            break;
        }
    }
    fprintf(stderr,
            "[hle] save: %s is damaged or cannot be read: it is kept as %s%s; the new save takes its place\n",
            bv_text_shown(bin).c_str(), bv_text_shown(aside_name(bin, n)).c_str(), kept_dir.c_str());
    return true;
}

// A save is its data file and its directory file; removing it takes both (a missing one is no error).
// True when the data file, which is the save, is gone.
bool remove_save_files(const std::string &file) {
    std::error_code ec;
    bool gone = fs::remove(save_path(file, ".bin"), ec) || !ec;
    fs::remove(save_path(file, ".dir"), ec);
    return gone;
}

uint8_t bcd(int v) {
    return (uint8_t)((v / 10) << 4 | (v % 10));
}

}  // namespace

void hle_save_file_name(const char *guest, char out[16]) {
    size_t n = 0;
    for (; n < KESP_NAME_LEN && guest[n]; n++) {
        char ch = guest[n];
        bool keep = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        out[n] = keep ? ch : '_';
    }
    if (n == 0) out[n++] = '_';
    out[n] = 0;
}

void kesp_init(sh2_ctx *c) {
    uint32_t table = c->r[5], cfg = c->r[6];
    for (int k = 0; k < KESP_SVC_COUNT; k++)
        hle_raw_wr(table + 4u * (uint32_t)k, hle_bios_kesp_service(k), 4);
    sh2_bus_wr32(HLE_BIOS_W_KESP_TABLE, table);
    if (cfg) {
        // Device 0: unit 1 with one partition; devices 1 and 2 absent.
        static const uint16_t words[6] = {1, 1, 0, 0, 0, 0};
        for (int i = 0; i < 6; i++) hle_raw_wr(cfg + 2u * (uint32_t)i, words[i], 2);
    }
    std::error_code ec;
    fs::create_directories(hle_save_dir, ec);
    if (ec)
        fprintf(stderr, "[hle] save: cannot create the saves folder %s: %s\n",
                bv_text_shown(hle_save_dir).c_str(), ec.message().c_str());
    sh2_return(c);
}

void kesp_partition(sh2_ctx *c) {
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_format(sh2_ctx *c) {
    if (c->r[4] != 0) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    // A save that could not be deleted (a read-only folder) makes the format a failure: the device
    // is not empty.
    bool listed = false;
    int kept = 0;
    for (const save_rec &s : all_saves(&listed)) {
        if (!remove_save_files(s.file)) {
            fprintf(stderr, "[hle] save: cannot delete %s\n",
                    bv_text_shown(save_path(s.file, ".bin")).c_str());
            ++kept;
        }
    }
    if (!listed)
        fprintf(stderr, "[hle] save: cannot read the saves folder %s\n", bv_text_shown(hle_save_dir).c_str());
    c->r[0] = kept || !listed ? KESP_NO_DEVICE : KESP_OK;
    sh2_return(c);
}

void kesp_stat(sh2_ctx *c) {
    if (c->r[4] != 0) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    uint32_t used = used_blocks(all_saves(), nullptr);
    int64_t free_blocks = (int64_t)USABLE_BLOCKS - used;
    if (free_blocks < 0) free_blocks = 0;
    int64_t free_size = free_blocks * 58 - 30;
    if (free_size < 0) free_size = 0;
    int64_t fit = (free_size - (int64_t)(int32_t)c->r[5]) / 64;
    if (fit < 0) fit = 0;
    const uint32_t rec[6] = {TOTAL_SIZE,          TOTAL_BLOCKS,          BLOCK_SIZE,
                             (uint32_t)free_size, (uint32_t)free_blocks, (uint32_t)fit};
    for (int i = 0; i < 6; i++) hle_raw_wr(c->r[6] + 4u * (uint32_t)i, rec[i], 4);
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_write(sh2_ctx *c) {
    if (c->r[4] != 0) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    uint8_t dir[KESP_DIR_SIZE];
    hle_read_guest(dir, c->r[5], KESP_DIR_SIZE);
    std::string name = guest_save_name(dir);
    uint32_t size = record_size(dir);
    std::vector<save_rec> saves = all_saves();
    save_rec old;
    bool exists = find_save(name, old);
    if (exists && c->r[7] != 0) {
        c->r[0] = KESP_FOUND;
        return sh2_return(c);
    }
    if (size > KESP_MAX_DATA || blocks_of(size) + used_blocks(saves, &name) > USABLE_BLOCKS) {
        c->r[0] = KESP_NOT_ENOUGH;
        return sh2_return(c);
    }
    std::vector<uint8_t> payload(KESP_DIR_SIZE + size);
    memcpy(payload.data(), dir, KESP_DIR_SIZE);
    hle_read_guest(payload.data() + KESP_DIR_SIZE, c->r[6], size);
    std::string file = exists ? old.file : new_save_file(name);
    if (file.empty()) {
        fprintf(stderr, "[hle] save: no free file for the save \"%s\"\n", bv_text_shown(name).c_str());
        c->r[0] = KESP_NOT_ENOUGH;
        return sh2_return(c);
    }
    std::error_code ec;
    fs::create_directories(hle_save_dir, ec);
    // A new save's file holds nothing yet, or no sound save (which the player may still want).
    struct stat st;
    if (!exists && lstat(save_path(file, ".bin").c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        !keep_damaged_aside(file)) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    // The data file is the save; the directory file follows it.
    if (!write_atomic(save_path(file, ".bin"), framed(payload.data(), payload.size()))) {
        fprintf(stderr, "[hle] save: cannot write %s; the previous save is kept\n",
                bv_text_shown(save_path(file, ".bin")).c_str());
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    if (!write_atomic(save_path(file, ".dir"), framed(dir, KESP_DIR_SIZE)))
        fprintf(stderr, "[hle] save: cannot write %s; the save itself is written\n",
                bv_text_shown(save_path(file, ".dir")).c_str());
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_read(sh2_ctx *c) {
    save_rec s;
    if (c->r[4] != 0 || !find_save(guest_name_at(c->r[5]), s)) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    // Never more than the record's own size (a loaded save has exactly that many bytes).
    uint32_t n = std::min<uint32_t>(record_size(s.dir), (uint32_t)s.data.size());
    hle_write_guest(c->r[6], s.data.data(), n);
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_delete(sh2_ctx *c) {
    save_rec s;
    if (c->r[4] != 0 || !find_save(guest_name_at(c->r[5]), s)) {
        c->r[0] = KESP_NO_DEVICE;
        return sh2_return(c);
    }
    remove_save_files(s.file);
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_dir(sh2_ctx *c) {
    if (c->r[4] != 0) {
        c->r[0] = 0;
        return sh2_return(c);
    }
    std::string prefix = guest_name_at(c->r[5]);
    int32_t room = (int32_t)c->r[6];
    int32_t n = 0;
    for (const save_rec &s : all_saves()) {
        if (guest_save_name(s.dir).compare(0, prefix.size(), prefix) != 0) continue;
        if (n < room) hle_write_guest(c->r[7] + KESP_DIR_SIZE * (uint32_t)n, s.dir, KESP_DIR_SIZE);
        n++;
    }
    c->r[0] = (uint32_t)(n > room ? -n : n);
    sh2_return(c);
}

void kesp_verify(sh2_ctx *c) {
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_get_date(sh2_ctx *c) {
    time_t now = time(nullptr);
    struct tm tmv;
    if (now != (time_t)-1 && localtime_r(&now, &tmv)) {
        int year = tmv.tm_year + 1900;
        const uint8_t rec[7] = {bcd(tmv.tm_sec % 60),
                                bcd(tmv.tm_min),
                                bcd(tmv.tm_hour),
                                bcd(tmv.tm_mday),
                                (uint8_t)(tmv.tm_wday << 4 | (tmv.tm_mon + 1)),
                                bcd(year % 100),
                                bcd(year / 100 % 100)};
        hle_write_guest(c->r[5], rec, 7);
    }
    c->r[0] = KESP_OK;
    sh2_return(c);
}

void kesp_set_date(sh2_ctx *c) {
    c->r[0] = 0;
    sh2_return(c);
}

void kesp_reserved(sh2_ctx *c) {
    c->r[0] = 0;
    sh2_return(c);
}

void hle_save_install(void) {
    static const sh2_fn services[KESP_SVC_COUNT] = {
        kesp_reserved, kesp_partition, kesp_format, kesp_stat,     kesp_write,    kesp_read,
        kesp_delete,   kesp_dir,       kesp_verify, kesp_get_date, kesp_set_date, kesp_reserved};
    sh2_override(HLE_BIOS_KESP_INIT, kesp_init);
    for (int k = 0; k < KESP_SVC_COUNT; k++) sh2_override(hle_bios_kesp_service(k), services[k]);
}

int hle_save_remove_stale(int dir_fd, uint64_t *bytes) {
    return bv_fs_remove_temporaries(dir_fd, is_save_tmp, bytes);
}
