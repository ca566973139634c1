// Pad readers over the raw and the remapped pad tables (8-byte records: u8 +0 connected, u8 +1 port,
// u16 +2 held, +4 newly pressed, +6 changed), the pads-in-use scan, the button tests, key repeat and
// the key maps of the player profiles.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// R4 = player (signed byte), the first stack word = an 8-byte buffer: player 0..11's record of the
// table, or for 12 and above +0 = 0 and the OR of +2, +4 and +6 over the players in use.
static void pad_copy(sh2_ctx *c, uint32_t table) {
    c->r[4] = sx8(c->r[4]);
    c->r[7] = rd32(c->r[15]);
    if ((int32_t)c->r[4] < (int32_t)k0::PAD_ALL) {
        c->r[1] = table + 8 * c->r[4];
        for (c->r[2] = 0; c->r[2] < 8; c->r[2] += 2) wr16(c->r[7] + c->r[2], rd16(c->r[1] + c->r[2]));
        RTS(c);
    }
    c->r[0] = 0;  // +0
    c->r[1] = 0;  // held
    c->r[2] = 0;  // newly pressed
    c->r[3] = 0;  // changed
    c->r[6] = rd8(k0::PAD_PLAYERS_BYTE);
    for (c->r[5] = 0; c->r[5] < c->r[6]; ++c->r[5]) {
        c->r[1] |= rd16(table + 8 * c->r[5] + 2);
        c->r[2] |= rd16(table + 8 * c->r[5] + 4);
        c->r[3] |= rd16(table + 8 * c->r[5] + 6);
    }
    wr16(c->r[7], c->r[0]);
    wr16(c->r[7] + 2, c->r[1]);
    wr16(c->r[7] + 4, c->r[2]);
    wr16(c->r[7] + 6, c->r[3]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06007D22(sh2_ctx *c) {
    pad_copy(c, k0::PAD_MAPPED_TABLE);
}
SH2_ENTRY void m_0krnl_06007EAC(sh2_ctx *c) {
    pad_copy(c, k0::PAD_RAW_TABLE);
}

// R4 = player (signed byte); R0 = its s16 word at +off of the table, or for 12 and above the OR of that
// word over the players in use (sign-extended).
static void pad_word(sh2_ctx *c, uint32_t table, uint32_t off) {
    c->r[4] = sx8(c->r[4]);
    if ((int32_t)c->r[4] < (int32_t)k0::PAD_ALL) {
        c->r[0] = rds16(table + 8 * c->r[4] + off);
        RTS(c);
    }
    c->r[0] = 0;
    c->r[2] = rd8(k0::PAD_PLAYERS_BYTE);
    for (c->r[1] = 0; c->r[1] < c->r[2]; ++c->r[1]) c->r[0] |= rds16(table + 8 * c->r[1] + off);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06007DF8(sh2_ctx *c) {
    pad_word(c, k0::PAD_MAPPED_TABLE, 2);
}
SH2_ENTRY void m_0krnl_06007E34(sh2_ctx *c) {
    pad_word(c, k0::PAD_MAPPED_TABLE, 4);
}
SH2_ENTRY void m_0krnl_06007F2C(sh2_ctx *c) {
    pad_word(c, k0::PAD_RAW_TABLE, 2);
}
SH2_ENTRY void m_0krnl_06007F68(sh2_ctx *c) {
    pad_word(c, k0::PAD_RAW_TABLE, 4);
}

// 06007DBA: from the scan index up to the players in use, every connected raw record i makes the
// index i + 1.
SH2_ENTRY void m_0krnl_06007DBA(sh2_ctx *c) {
    c->r[2] = rd8(k0::PAD_PLAYERS_BYTE);
    for (c->r[1] = rd8(k0::PAD_SCAN_INDEX); c->r[1] < c->r[2]; ++c->r[1])
        if (rd8(k0::PAD_RAW_TABLE + 8 * c->r[1]) & 1) wr8(k0::PAD_SCAN_INDEX, c->r[1] + 1);
    RTS(c);
}

// 06007FF4: the soft-reset combination. Setting 3 tests nothing (R0 = 0); otherwise R0 = 1 when some
// player in use holds every bit of the setting's mask and has START newly pressed.
SH2_ENTRY void m_0krnl_06007FF4(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[1] = rd16(k0::RESET_COMBO);
    if (c->r[1] == 3) RTS(c);
    c->r[1] = rd16(k0::RESET_MASKS + 2 * c->r[1]);
    c->r[3] = rd8(k0::PAD_PLAYERS_BYTE);
    for (c->r[2] = 0; c->r[2] < c->r[3]; ++c->r[2]) {
        uint32_t rec = k0::PAD_RAW_TABLE + 8 * c->r[2];
        if ((rd16(rec + 2) & c->r[1]) == c->r[1] && (rd16(rec + 4) & k0::PAD_START) != 0) {
            c->r[0] = 1;
            break;
        }
    }
    RTS(c);
}

// 06008058: R4 = button mask; R0 = 1 when some player in use holds all its bits (raw held word).
SH2_ENTRY void m_0krnl_06008058(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06008058);
    c->r[0] = 0;
    c->r[14] = k0::PAD_RAW_TABLE;
    c->r[12] = rd8(k0::PAD_PLAYERS_BYTE);
    for (c->r[1] = 0; c->r[1] < c->r[12]; ++c->r[1]) {
        if ((rd16(c->r[14] + 8 * c->r[1] + 2) & c->r[4]) == c->r[4]) {
            c->r[0] = 1;
            break;
        }
    }
    pop_saves(c, k0::SAVES_06008058);
    RTS(c);
}

// 060080C4: R4 = key-repeat record: +0 = R5 (delay), +2 = R6 (interval), +4 = -R5 (counter),
// +6 = R7 (buttons that repeat), +8 = 0 (last held word).
SH2_ENTRY void m_0krnl_060080C4(sh2_ctx *c) {
    wr16(c->r[4], c->r[5]);
    wr16(c->r[4] + 2, c->r[6]);
    wr16(c->r[4] + 4, 0u - c->r[5]);
    wr16(c->r[4] + 6, c->r[7]);
    wr16(c->r[4] + 8, 0);
    RTS(c);
}

// 060080D8: R4 = key-repeat record, R5 = pad record; one frame. The counter counts up while the held
// word stays as last frame's and holds a repeating button, else restarts at -delay; at the interval
// it becomes 0 and the held repeating buttons are ORed into +4 and +6 of the pad record.
SH2_ENTRY void m_0krnl_060080D8(sh2_ctx *c) {
    c->r[1] = rd16(c->r[5] + 2);  // held
    c->r[2] = rds16(c->r[4] + 4);
    if (c->r[1] == rd16(c->r[4] + 8) && (c->r[1] & rd16(c->r[4] + 6)) != 0)
        c->r[2] += 1;
    else
        c->r[2] = 0u - rd16(c->r[4]);
    wr16(c->r[4] + 4, c->r[2]);
    if ((int32_t)sx16(c->r[2]) >= (int32_t)rds16(c->r[4] + 2)) {
        wr16(c->r[4] + 4, 0);
        c->r[3] = c->r[1] & rd16(c->r[4] + 6);
        wr16(c->r[5] + 4, rd16(c->r[5] + 4) | c->r[3]);
        wr16(c->r[5] + 6, rd16(c->r[5] + 6) | c->r[3]);
    }
    wr16(c->r[4] + 8, c->r[1]);
    RTS(c);
}

// 060081E0 / 06008246: R4 = player (signed byte). When its profile link is enabled and the linked
// profile is in use (u16 +0 not 0), the profile's bytes +10..+17 go to the player's key map
// (06008246: the key map back into the profile); otherwise nothing.
static void key_map_copy(sh2_ctx *c, bool load) {
    c->r[0] = sx8(c->r[4]);
    c->r[1] = k0::PROFILE_LINKS + 4 * c->r[0];
    if (rd16(c->r[1]) == 0) RTS(c);
    c->r[2] = k0::PROFILES + k0::PROFILE_SIZE * rds16(c->r[1] + 2);
    if (rd16(c->r[2]) == 0) RTS(c);
    c->r[2] += 10;
    c->r[3] = k0::PAD_KEY_MAP + 8 * c->r[0];
    for (c->r[1] = 0; c->r[1] < 8; ++c->r[1]) {
        if (load)
            wr8(c->r[3] + c->r[1], rd8(c->r[2] + c->r[1]));
        else
            wr8(c->r[2] + c->r[1], rd8(c->r[3] + c->r[1]));
    }
    RTS(c);
}
SH2_ENTRY void m_0krnl_060081E0(sh2_ctx *c) {
    key_map_copy(c, true);
}
SH2_ENTRY void m_0krnl_06008246(sh2_ctx *c) {
    key_map_copy(c, false);
}
