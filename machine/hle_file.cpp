// The kernel's file load and size, and the vrn file-system calls, served from the disc image.
#include "machine/hle_file.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "disc/bv_disc.h"
#include "machine/hle_cd.h"
#include "machine/hle_save.h"
#include "platform/text/bv_text.h"
#include "machine/hle_mem.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"

// Answers the guest's file calls from the host's disc image. Each k_ routine takes its arguments
// from R4 to R7, leaves its result in R0 and ends with sh2_return; hle_file_install puts them in
// place of the kernel's routines. File bytes pass through a temporary host buffer into store,
// which writes guest memory and tells the module runtime. The guest knows a file as its directory
// index plus 2, and an open file as a handle that maps to a slot. The disc must be opened, or an
// image handed over, before anything can be read.
disc_image hle_disc;
int hle_disc_ready;
hle_vrn_slot hle_vrn_slots[HLE_VRN_SLOTS];
char hle_map_name[16];
uint32_t hle_map_loads;

namespace {

constexpr uint32_t FILE_MAX = 64u << 20;  // far above any guest memory; a larger entry is broken

const disc_file *entry(int i) {
    // The range check turns the -1 of a failed lookup into null, and rejects every index once the
    // closed disc's record has been zeroed.
    return (i >= 0 && i < hle_disc.nentries) ? &hle_disc.entries[i] : nullptr;
}

// Reads len bytes of an entry from off into a fresh buffer (null on failure).
uint8_t *read_entry(const disc_file *f, uint32_t off, uint32_t len) {
    if (!hle_disc_ready) return nullptr;
    // An empty file still gets one byte, because malloc(0) may return null and callers take null
    // for a failed read. The caller frees the buffer.
    uint8_t *buf = (uint8_t *)malloc(len ? len : 1);
    if (buf && disc_read_file(&hle_disc, f, off, len, buf) != 0) {
        free(buf);
        buf = nullptr;
    }
    return buf;
}

// Writes a file's bytes into guest memory (devices without their side effects) and lets the
// runtime activate a module whose image the load completed.
void store(const char *name, uint32_t addr, const uint8_t *data, uint32_t len) {
    hle_write_guest(addr, data, len);
    // An empty load neither notifies the runtime nor counts as a map load.
    if (!len) return;
    if (sh2_is_hi(addr) || sh2_is_lo(addr)) {
        uint32_t bank_end = (addr & 0xFFF00000u) + 0x100000u;
        // The notice is cut at the end of the 1 MiB block: 0x20000 bytes loaded at 0x060F0000 are
        // announced as 0x10000, up to 0x06100000.
        uint32_t n = len < bank_end - addr ? len : bank_end - addr;
        sh2_overlay_loaded(name, addr, n);
    }
    // Bit 29 is ignored, so a load through the uncached address 0x260F0000 counts as well.
    if ((addr & ~0x20000000u) == HLE_MAP_ADDR) {
        // The snapshot keeps 15 characters and a NUL.
        size_t n = strnlen(name, sizeof hle_map_name - 1);
        memcpy(hle_map_name, name, n);
        hle_map_name[n] = 0;
        hle_map_loads++;
    }
}

int slot_of(uint32_t handle) {
    // A handle below the base wraps to a large unsigned number, which the next check rejects. 1472
    // is 23 * 64, the last slot; base + 128 gives slot 2.
    uint32_t d = (handle & 0xDFFFFFFFu) - HLE_VRN_HANDLE_BASE;
    if (d % 64 != 0 || d > 1472) return -1;
    return (int)(d / 64);
}

hle_vrn_slot *open_slot(uint32_t handle) {
    int s = slot_of(handle);
    return (s >= 0 && hle_vrn_slots[s].in_use) ? &hle_vrn_slots[s] : nullptr;
}

void put32(uint32_t addr, uint32_t v) {
    // An output address of 0 is skipped, so the guest may leave out a result.
    if (addr) hle_raw_wr(addr, v, 4);
}

// The shared body of both vrn reads; returns the bytes read (0 when nothing was read).
uint32_t vrn_read(hle_vrn_slot *s, uint32_t sectors, uint32_t dest, uint32_t limit_bytes) {
    if (s->position >= s->size) {
        s->last_read = 0;
        return 0;
    }
    // A negative sector count, or one above 0x200000 (4 GiB), means no sector limit; a negative
    // byte limit likewise means none. The smallest of both limits and the rest of the file is
    // read.
    uint64_t limit = (int32_t)sectors >= 0 && sectors <= 0x200000u ? (uint64_t)sectors * 2048 : UINT64_MAX;
    uint64_t count = (int32_t)limit_bytes >= 0 && limit_bytes < limit ? limit_bytes : limit;
    if (count > s->size - s->position) count = s->size - s->position;
    const disc_file *f = entry(s->entry);
    uint8_t *buf = f && count <= FILE_MAX ? read_entry(f, s->position, (uint32_t)count) : nullptr;
    if (!buf) {
        s->last_read = 0;
        return 0;
    }
    store(f->name, dest, buf, (uint32_t)count);
    free(buf);
    // The position moves by whole sectors even after a shorter read. For a 5000-byte file, reading
    // two sectors gives 4096 bytes; the next read gives 904 and moves the position to 6144, past
    // the end, so a third returns 0.
    s->position += (uint32_t)((count + 2047) / 2048 * 2048);
    s->last_read = (uint32_t)count;
    return (uint32_t)count;
}

}  // namespace

void hle_guest_name(uint32_t addr, char out[64]) {
    int n = 0;
    while (n < DISC_NAME_MAX) {
        uint32_t ch = hle_raw_rd(addr + (uint32_t)n, 1);
        if (!ch) break;
        out[n++] = (char)ch;
    }
    out[n] = 0;
}

void hle_file_reset(void) {
    memset(hle_vrn_slots, 0, sizeof hle_vrn_slots);
    memset(hle_map_name, 0, sizeof hle_map_name);
    hle_map_loads = 0;
}

// The sheet the open disc came from (empty: none, or an image handed over in memory).
static char hle_disc_opened[4096];

void hle_file_close_disc(void) {
    hle_disc_opened[0] = 0;
    // Only an open image is closed. The record is then zeroed, so that later lookups find no
    // entries, and the slots are cleared because they index the old directory.
    if (hle_disc_ready) disc_close(&hle_disc);
    memset(&hle_disc, 0, sizeof hle_disc);
    hle_disc_ready = 0;
    hle_file_reset();
}

void hle_file_use_image(const disc_image *img) {
    hle_file_close_disc();
    // The structure is copied and hle_file_close_disc later closes it, so the caller must not
    // close its own copy as well.
    hle_disc = *img;
    hle_disc_ready = 1;
}

// Hashes the whole kernel file, because the native routines are installed at fixed addresses that
// fit only the translated kernel. The root directory must have been read first, or the lookup
// cannot find the file.
int hle_file_check_kernel(void) {
    uint64_t have = 0, want = 0;
    int from_disc = 0;
    const bv_disc_facts *f = bv_disc_facts_active();
    int i = disc_find(&hle_disc, "0KRNL.BIN");
    const disc_file *k = entry(i);
    uint8_t *buf = k && k->size <= FILE_MAX ? read_entry(k, 0, k->size) : nullptr;
    if (!buf) {
        fprintf(stderr, "[hle] the disc has no readable 0KRNL.BIN\n");
        return -1;
    }
    have = sh2_fnv1a64(buf, k->size);
    free(buf);
    // Unknown in the table: the disc's own file stands (the disc itself passed its check).
    if (bv_disc_module_hash(&hle_disc, f, "0KRNL.BIN", &want, &from_disc) != 0 || from_disc) {
        fprintf(stderr, "[hle] 0KRNL.BIN hash %016llX (no expected hash known yet)\n",
                (unsigned long long)have);
        return 0;
    }
    if (have != want) {
        fprintf(stderr, "[hle] 0KRNL.BIN does not match the translated kernel (%016llX, expected %016llX)\n",
                (unsigned long long)have, (unsigned long long)want);
        return -1;
    }
    return 0;
}

int hle_file_check_disc(const char *cue_path, int imported) {
    if (!hle_disc_ready) return -1;
    snprintf(hle_disc_opened, sizeof hle_disc_opened, "%s", cue_path);
    const int checked = bv_disc_check(&hle_disc, bv_disc_facts_active(), imported);
    // The order matters: the disc check comes first, and the kernel check needs the directory that
    // disc_read_root loads. A failure at any step closes the image and forgets its path.
    if (checked != 0 || disc_read_root(&hle_disc) != 0 || hle_file_check_kernel() != 0) {
        hle_file_close_disc();
        return checked == BV_DISC_ERR_STOPPED ? BV_DISC_ERR_STOPPED : -1;
    }
    return 0;
}

int hle_file_open_disc(const char *cue_path, int imported) {
    hle_file_close_disc();
    if (disc_open(&hle_disc, cue_path) != 0) return -1;
    // Set before the checks, since hle_file_check_disc and read_entry both refuse to work without
    // it.
    hle_disc_ready = 1;
    return hle_file_check_disc(cue_path, imported);
}

// R4 points to the name and R5 is the destination. R0 returns the file's size, -9 when the name is
// not found, or -1 when the file cannot be read.
void k_loadfile(sh2_ctx *c) {
    char name[64];
    hle_guest_name(c->r[4], name);
    const disc_file *f = entry(hle_disc_ready ? disc_find(&hle_disc, name) : -1);
    if (!f) {
        fprintf(stderr, "[hle] loadfile: no file \"%s\" on the disc\n", bv_text_shown(name).c_str());
        c->r[0] = (uint32_t)-9;
        return sh2_return(c);
    }
    uint8_t *buf = f->size <= FILE_MAX ? read_entry(f, 0, f->size) : nullptr;
    if (!buf) {
        fprintf(stderr, "[hle] loadfile: cannot read \"%s\"\n", bv_text_shown(name).c_str());
        c->r[0] = (uint32_t)-1;
        return sh2_return(c);
    }
    store(f->name, c->r[5], buf, f->size);
    free(buf);
    c->r[0] = f->size;
    sh2_return(c);
}

void k_filesize(sh2_ctx *c) {
    char name[64];
    hle_guest_name(c->r[4], name);
    const disc_file *f = entry(hle_disc_ready ? disc_find(&hle_disc, name) : -1);
    c->r[0] = f ? f->size : (uint32_t)-9;
    sh2_return(c);
}

void k_vrn_init(sh2_ctx *c) {
    // File ids start at 2, so this is one past the highest: ten entries have ids 2 to 11 and give
    // 12.
    c->r[0] = (uint32_t)hle_disc.nentries + 2;
    sh2_return(c);
}

void k_vrn_name_to_id(sh2_ctx *c) {
    char name[64];
    hle_guest_name(c->r[4], name);
    int i = hle_disc_ready ? disc_find(&hle_disc, name) : -1;
    if (i < 0) {
        fprintf(stderr, "[hle] vrn: no file \"%s\" on the disc\n", bv_text_shown(name).c_str());
        c->r[0] = (uint32_t)-9;
    } else {
        c->r[0] = (uint32_t)i + 2;
    }
    sh2_return(c);
}

void k_vrn_open(sh2_ctx *c) {
    int32_t fid = (int32_t)c->r[4];
    const disc_file *f = (fid >= 2) ? entry(fid - 2) : nullptr;
    // Both failure paths below return this 0 as the handle.
    c->r[0] = 0;
    if (!f) {
        fprintf(stderr, "[hle] vrn: open of bad fid %d\n", fid);
        return sh2_return(c);
    }
    for (int s = 0; s < HLE_VRN_SLOTS; s++) {
        if (hle_vrn_slots[s].in_use) continue;
        // Takes the lowest free slot, with the position and last read count at 0. Slot 3 becomes
        // the handle base + 192.
        hle_vrn_slots[s] = {1, fid - 2, f->sector, f->size, 0, 0};
        c->r[0] = HLE_VRN_HANDLE_BASE + 64u * (uint32_t)s;
        return sh2_return(c);
    }
    fprintf(stderr, "[hle] vrn: too many open files\n");
    sh2_return(c);
}

void k_vrn_close(sh2_ctx *c) {
    int s = slot_of(c->r[4]);
    // Clearing the whole slot frees it for the next open. A handle that maps to no slot is
    // ignored, and R0 is not changed.
    if (s >= 0) hle_vrn_slots[s] = {};
    sh2_return(c);
}

void k_vrn_get_size(sh2_ctx *c) {
    const hle_vrn_slot *s = open_slot(c->r[4]);
    // These values stand for a handle that is not open. An empty file also reports one sector with
    // 0 bytes in it, while 5000 bytes report 3 sectors with 904 in the last.
    uint32_t count = 1, last = 0;
    if (s) {
        count = (uint32_t)(((uint64_t)s->size + 2047) / 2048);
        if (count < 1) count = 1;
        last = s->size - (count - 1) * 2048;
    }
    put32(c->r[5], 2048);
    put32(c->r[6], count);
    put32(c->r[7], last);
    c->r[0] = 0;
    sh2_return(c);
}

void k_vrn_load(sh2_ctx *c) {
    int32_t fid = (int32_t)c->r[4];
    const disc_file *f = (fid >= 2) ? entry(fid - 2) : nullptr;
    if (!f) {
        c->r[0] = (uint32_t)-1;
        return sh2_return(c);
    }
    // Loads by file id without a slot: R5 is the first sector, R6 the destination and R7 the byte
    // limit, where a negative limit means up to the file's end. The 64-bit product keeps a large
    // sector number from wrapping back into the file.
    uint64_t off = (uint64_t)c->r[5] * 2048;
    uint64_t avail = off < f->size ? f->size - off : 0;
    uint64_t count = (int32_t)c->r[7] >= 0 && c->r[7] < avail ? c->r[7] : avail;
    // A start at or past the end is a successful load of nothing, unlike the -1 for a bad id or a
    // failed read.
    if (count == 0) {
        c->r[0] = 0;
        return sh2_return(c);
    }
    uint8_t *buf = count <= FILE_MAX ? read_entry(f, (uint32_t)off, (uint32_t)count) : nullptr;
    if (!buf) {
        c->r[0] = (uint32_t)-1;
        return sh2_return(c);
    }
    store(f->name, c->r[6], buf, (uint32_t)count);
    free(buf);
    c->r[0] = (uint32_t)count;
    sh2_return(c);
}

void k_vrn_fread(sh2_ctx *c) {
    hle_vrn_slot *s = open_slot(c->r[4]);
    c->r[0] = s ? vrn_read(s, c->r[5], c->r[6], c->r[7]) : (uint32_t)-11;
    sh2_return(c);
}

void k_vrn_nw_fread(sh2_ctx *c) {
    hle_vrn_slot *s = open_slot(c->r[4]);
    // The read is finished before this returns, and its byte count is kept in the slot for
    // k_vrn_nw_get_stat. R0 is 0 even if nothing could be read.
    if (s) vrn_read(s, c->r[5], c->r[6], c->r[7]);
    c->r[0] = s ? 0 : (uint32_t)-11;
    sh2_return(c);
}

void k_vrn_nw_get_stat(sh2_ctx *c) {
    const hle_vrn_slot *s = open_slot(c->r[4]);
    // The first output is 0 in every case, since no read is ever left pending.
    put32(c->r[5], 0);
    put32(c->r[6], s ? s->last_read : 0);
    c->r[0] = 0;
    sh2_return(c);
}

void k_vrn_ok(sh2_ctx *c) {
    c->r[0] = 0;
    sh2_return(c);
}

void hle_file_install(void) {
    sh2_override(k0::F_060090D2, k_filesize);
    sh2_override(k0::F_06009124, k_loadfile);
    sh2_override(k0::F_06012430, k_vrn_init);
    sh2_override(k0::F_06012610, k_vrn_name_to_id);
    sh2_override(k0::F_060126C0, k_vrn_open);
    sh2_override(k0::F_06012750, k_vrn_close);
    sh2_override(k0::F_060128E4, k_vrn_get_size);
    sh2_override(k0::F_060129B8, k_vrn_load);
    sh2_override(k0::F_06012A64, k_vrn_fread);
    sh2_override(k0::F_06012B94, k_vrn_nw_fread);
    sh2_override(k0::F_06012D70, k_vrn_nw_get_stat);
    for (uint32_t a : HLE_K_VRN_OK) sh2_override(a, k_vrn_ok);
}

int hle_disc_services_init(const char *cue_path, int imported) {
    // The start-up opened and checked this image before its window: it is kept as it is.
    if (!(hle_disc_ready && !strcmp(hle_disc_opened, cue_path)) &&
        hle_file_open_disc(cue_path, imported) != 0)
        return -1;
    // Reached only with an accepted disc, so a failed start installs none of these hooks.
    hle_cd_reset();
    hle_file_install();
    hle_cd_install();
    hle_save_install();
    return 0;
}
