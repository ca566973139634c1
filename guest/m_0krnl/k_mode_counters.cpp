// The versus slot arrays' reset and the win / match counters of the save block.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06005154: the 32 entries of each per-slot array: id (s8) -1; cpu (s8), letter (u8) and palette (s16) 0.
SH2_ENTRY void m_0krnl_06005154(sh2_ctx *c) {
    c->r[1] = 0xFFFFFFFFu;
    c->r[2] = 0;
    for (c->r[3] = 0; c->r[3] < k0::MATCH_SLOTS; ++c->r[3]) {
        wr8(k0::MATCH_ID + c->r[3], c->r[1]);
        wr8(k0::MATCH_CPU + c->r[3], c->r[2]);
        wr8(k0::MATCH_LETTER + c->r[3], c->r[2]);
        wr16(k0::MATCH_PALETTE + 2 * c->r[3], c->r[2]);
    }
    RTS(c);
}

// 060059CE / 060059EC: R4 = character (signed byte); v = the s16 entry of the character in the
// inverse id table; +1 to the wins and the matches (060059EC: the matches only) of entry-stats record v.
static void character_count(sh2_ctx *c, bool win) {
    c->r[0] = sx8(c->r[4]);
    c->r[1] = rds16(k0::ENTRY_INVERSE + 2 * c->r[0]);
    c->r[2] = k0::ENTRY_STATS + 8 * c->r[1];
    if (win) wr16(c->r[2], rd16(c->r[2]) + 1);
    wr16(c->r[2] + 2, rd16(c->r[2] + 2) + 1);
    RTS(c);
}
SH2_ENTRY void m_0krnl_060059CE(sh2_ctx *c) {
    character_count(c, true);
}
SH2_ENTRY void m_0krnl_060059EC(sh2_ctx *c) {
    character_count(c, false);
}

// 06005A02 / 06005A2E: R4 = player slot (signed byte); when its profile link {s16 enabled, s16 profile v}
// is enabled, +1 to the wins and the matches (06005A2E: the matches only) of profile-stats record v.
static void profile_count(sh2_ctx *c, bool win) {
    c->r[0] = sx8(c->r[4]);
    c->r[1] = k0::PROFILE_LINKS + 4 * c->r[0];
    if (rd16(c->r[1]) != 0) {
        c->r[2] = k0::PROFILE_STATS + 8 * rds16(c->r[1] + 2);
        if (win) wr16(c->r[2], rd16(c->r[2]) + 1);
        wr16(c->r[2] + 2, rd16(c->r[2] + 2) + 1);
    }
    RTS(c);
}
SH2_ENTRY void m_0krnl_06005A02(sh2_ctx *c) {
    profile_count(c, true);
}
SH2_ENTRY void m_0krnl_06005A2E(sh2_ctx *c) {
    profile_count(c, false);
}
