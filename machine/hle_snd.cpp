// Sound-command capture and queue, and the two commands that must be answered inside the write.
#include <stdio.h>
#include <string.h>

#include "machine/hle_mem.h"
#include "machine/hle_snd.h"
#include "runtime/sh2_mem.h"

snd_cmd_ring hle_snd_ring;
static bool map_header_reported;

bool hle_snd_pop(snd_command *out) {
    if (hle_snd_ring.count == 0) return false;
    *out = hle_snd_ring.cmd[hle_snd_ring.head];
    hle_snd_ring.head = (hle_snd_ring.head + 1) % SND_CMD_RING_SIZE;
    --hle_snd_ring.count;
    return true;
}

static void ring_push(const snd_command *cmd) {
    snd_cmd_ring &r = hle_snd_ring;
    if (r.count == SND_CMD_RING_SIZE) {
        // Full: the oldest command gives way, so the newest state always reaches the driver.
        r.head = (r.head + 1) % SND_CMD_RING_SIZE;
        --r.count;
        ++r.dropped;
    }
    r.cmd[(r.head + r.count) % SND_CMD_RING_SIZE] = *cmd;
    ++r.count;
    ++r.captured;
}

static inline uint32_t snd_be32(uint32_t off) {
    return sh2_be32(bv_sound_ram + off);
}

// A header offset usable as a 256-byte map or a 0x1000-byte data block, else the fallback.
static uint32_t header_offset(uint32_t off, uint32_t span, uint32_t fallback) {
    return off != 0 && off <= HLE_SOUND_RAM_SIZE - span ? off : fallback;
}

// Command 0x08: the driver copies area map n from the map data into the map in use.
static void area_map_change(uint32_t n) {
    const uint32_t kMapInUse = 0x500, kMapData = 0xA000, kSearch = 0x1000, kMapLen = 0x100;
    uint32_t in_use = header_offset(snd_be32(SND_HDR_MAP), kMapLen, kMapInUse);
    uint32_t table = snd_be32(SND_HDR_TABLE);
    uint32_t data_word = table != 0 && table <= HLE_SOUND_RAM_SIZE - 12 ? snd_be32(table + 8) : 0;
    uint32_t data = header_offset(data_word, kSearch, kMapData);
    if ((in_use != kMapInUse || data != kMapData) && !map_header_reported) {
        map_header_reported = true;
        fprintf(stderr, "[hle] sound: area map header %05X/%05X differs from 0x500/0xA000\n", in_use, data);
    }
    uint32_t last = data + kSearch - 1;
    uint32_t start = data;
    bool ok = true;
    for (uint32_t k = 0; k < n && ok; ++k) {
        // Map k ends at the first entry whose first byte has bit 7 set; map k + 1 starts one byte on.
        ok = false;
        for (uint32_t p = start; p <= last; p += 8) {
            if (bv_sound_ram[p] & 0x80) {
                start = p + 1;
                ok = true;
                break;
            }
        }
    }
    if (!ok || start > last) {
        bv_sound_ram[SND_HDR_FLAGS] |= 2;
        return;
    }
    uint8_t map[kMapLen];
    uint32_t avail = HLE_SOUND_RAM_SIZE - start;
    memset(map, 0, sizeof map);
    memcpy(map, bv_sound_ram + start, avail < kMapLen ? avail : kMapLen);
    memcpy(bv_sound_ram + in_use, map, kMapLen);
    bv_sound_ram[SND_HDR_FLAGS] &= (uint8_t)~2u;
}

void hle_snd_command(const snd_command *cmd) {
    ring_push(cmd);
    switch (cmd->b[0]) {
    case 0x08: area_map_change(cmd->b[2]); break;
    case 0x89:
        // Hardware test 2 is the one the guest waits for; tests 0 and 1 have no answer.
        if (cmd->b[2] == 2) sh2_put_be16(bv_sound_ram + SND_HDR_TEST, 0x8000);
        break;
    default: break;
    }
}

void hle_snd_capture(uint32_t off, int size) {
    if ((size != 2 && size != 4) || (off & 15) != 0) return;
    uint32_t h = snd_be32(SND_HDR_CMD_AREA);
    if (h < 1 || h > 0x7FF7F) return;
    if (off < h || off - h >= 128) return;
    if (bv_sound_ram[off] == 0) return;
    snd_command cmd;
    memcpy(cmd.b, bv_sound_ram + off, 16);
    // The acknowledgement the guest waits for: the slot's first halfword reads 0 at once.
    bv_sound_ram[off] = 0;
    bv_sound_ram[off + 1] = 0;
    hle_snd_command(&cmd);
}

void hle_snd_reset(void) {
    memset(&hle_snd_ring, 0, sizeof hle_snd_ring);
    map_header_reported = false;
}
