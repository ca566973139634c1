// The tally menu's clears of the two statistics tables and its two dialog tasks: the yes/no question
// of a clear (shown in menu state 6) and the one-line note after it (menu state 8).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ASKING = 6, TELLING = 8;

// Wins, matches and percentage of `count` records from `table` set to 0; R0 = 0.
void clear_stats(sh2_ctx *c, uint32_t table, uint32_t count) {
    for (c->r[2] = 0; c->r[2] < count; ++c->r[2]) {
        c->r[3] = table + vst::STATS_SIZE * c->r[2];
        wr16(c->r[3], 0);
        wr16(c->r[3] + 2, 0);
        wr32(c->r[3] + 4, 0);
    }
    c->r[0] = 0;
    RTS(c);
}

}  // namespace

// 0606595C: clears id_tally_table (the 45 entries' statistics).
SH2_ENTRY void vstart_0606595C(sh2_ctx *c) {
    clear_stats(c, k0::ENTRY_STATS, 45);
}
// 06065990: clears profile_tally_table (the 16 profiles' statistics).
SH2_ENTRY void vstart_06065990(sh2_ctx *c) {
    clear_stats(c, k0::PROFILE_STATS, 16);
}

// 060659BA: the clear question, R4 = its record (+8 x, +10 y, +12 glyph word, text records at +16,
// +36, +56); drawn while the menu state is 6, the highlight on the choice tally_confirm_no names.
// R14 = the record, R13 = x, R12 = y; locals: +0 the rectangle.
SH2_ENTRY void vstart_060659BA(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060659BA);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = rds16(c->r[14] + 8);
    c->r[12] = rds16(c->r[14] + 10);
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    gtext16(c->r[14] + 16, c->r[13], c->r[12], rd32(c->r[14] + 12), vst::CLEAR_QUESTION);
    gtext16(c->r[14] + 36, c->r[13] + 112, c->r[12], rd32(c->r[14] + 12) + 0x400, vst::CLEAR_YES);
    gtext16(c->r[14] + 56, c->r[13] + 160, c->r[12], rd32(c->r[14] + 12) + 0x600, vst::CLEAR_NO);
    wr16(c->r[14] + 2, 1);
frame:
    if (rd16(vst::TALLY_STATE) != ASKING) goto out;
    if (rd16(vst::TALLY_CONFIRM_NO) == 0)
        grect(c->r[15], c->r[13] + 108, c->r[12], c->r[13] + 140, c->r[12] + 16);
    else
        grect(c->r[15], c->r[13] + 152, c->r[12], c->r[13] + 184, c->r[12] + 16);
    GCALL_ARGS(c, k0::F_06005E26, 0x06065A6Eu, c->r[15], 128, 19);
    GCALL_ARGS(c, k0::F_0600A076, 0x06065A76u, c->r[14] + 16);
    GCALL_ARGS(c, k0::F_0600A076, 0x06065A7Eu, c->r[14] + 36);
    GCALL_ARGS(c, k0::F_0600A076, 0x06065A86u, c->r[14] + 56);
    grect(c->r[15], 62, c->r[12] - 2, 258, c->r[12] + 18);
    GCALL_ARGS(c, k0::F_06005E98, 0x06065AAAu, c->r[15], 0);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_060659BA);
    RTS(c);
}

// 06065B10: the note after a clear, R4 = its record (+8 x, +10 y, +12 glyph word, +16 the text
// record); drawn while the menu state is 8. R14 = the record; locals: +0 the rectangle.
SH2_ENTRY void vstart_06065B10(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06065B10);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    gtext16(c->r[14] + 16, rds16(c->r[14] + 8), rds16(c->r[14] + 10), rd32(c->r[14] + 12), vst::CLEAR_DONE);
    wr16(c->r[14] + 2, 1);
frame:
    if (rd16(vst::TALLY_STATE) != TELLING) goto out;
    GCALL_ARGS(c, k0::F_0600A076, 0x06065B5Au, c->r[14] + 16);
    grect(c->r[15], 134, rds16(c->r[14] + 10) - 2, 186, rds16(c->r[14] + 10) + 18);
    GCALL_ARGS(c, k0::F_06005E98, 0x06065B80u, c->r[15], 0);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06065B10);
    RTS(c);
}
