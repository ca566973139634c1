// The two records screens (entry statistics and profile statistics): their per-frame routine (page
// task, fade-in, one button, fade-out) and the page task that scrolls and frames the records text.
// Both screens are one routine built twice over their own variables, page task and page text.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t UP = 0x10u, DOWN = 0x20u, LEFT = 0x40u, RIGHT = 0x80u, B_C_A_START = 0x000Fu;

// One records screen: its variables, its page task and the address its routines' return points
// are counted from (the per-frame routine's, then the page task's).
struct records_def {
    uint32_t state, input_on, page_var, fade_in, fade_out;
    uint32_t page_bytes, page_handler, composer;
    uint32_t step_at, page_at;
};
const records_def entry_records = {vst::ENTRY_REC_STATE,   vst::ENTRY_REC_INPUT_ON, vst::ENTRY_PAGE_TASK,
                                   vst::ENTRY_REC_FADE_IN, vst::ENTRY_REC_FADE_OUT, 0x12D4,
                                   vst::F_06065D90,        vst::F_06065F20,         vst::F_06065C6C,
                                   vst::F_06065D90};
const records_def profile_records = {vst::PROFILE_REC_STATE,    vst::PROFILE_REC_INPUT_ON,
                                     vst::PROFILE_PAGE_TASK,    vst::PROFILE_REC_FADE_IN,
                                     vst::PROFILE_REC_FADE_OUT, 0x09C4,
                                     vst::F_060665D0,           vst::F_06066760,
                                     vst::F_060664AC,           vst::F_060665D0};

// The page task's fields and the text it draws.
constexpr uint32_t PG_X = 8, PG_Y = 10, PG_LOW = 16, PG_HIGH = 18, PG_TEXT = 20, PG_CODES = 1060;
constexpr uint32_t PAGE_TOP = 16, PAGE_BOTTOM = 208;

// R14 = the state word, R13 = the result (0 or 1).
void records_step(sh2_ctx *c, const records_def &d) {
    push_saves(c, vst::SAVES_06065C6C);
    c->r[13] = 0;
    c->r[14] = d.state;
    switch (rd16(c->r[14])) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    default: goto out;
    }
state0:
    GNEW_TASK_TO(c, d.page_bytes, d.page_handler, d.page_var, d.step_at + 0x1Eu, d.step_at + 0x2Cu);
    wr16(d.input_on, 0);
    GSCRIPT_NEXT(c);
    goto out;
state1:
    GCALL_ARGS(c, k0::F_06008714, d.step_at + 0x44u, 17, 15);
    GFADE(c, k0::F_06009AE2, 16, 99, d.fade_in, d.step_at + 0x52u);
    GCALL(c, k0::F_0600626A, d.step_at + 0x5Au);
    GSCRIPT_NEXT(c);
state2:
    if (!gtask_done(d.fade_in)) goto out;
    GSCRIPT_NEXT(c);
state3:
    wr16(d.input_on, 1);
    GSCRIPT_NEXT(c);
state4:
    GCALL_ARGS(c, k0::F_06007F68, d.step_at + 0x7Eu, 12);
    if ((c->r[0] & B_C_A_START) == 0) goto out;
    GCALL_ARGS(c, k0::F_060084E4, d.step_at + 0x8Au, 1);
    GSCRIPT_NEXT(c);
    goto out;
state5:
    wr16(d.input_on, 0);
    GFADE(c, k0::F_06009B70, 16, 99, d.fade_out, d.step_at + 0xA2u);
    GSCRIPT_NEXT(c);
state6:
    if (!gtask_done(d.fade_out)) goto out;
    GCALL(c, k0::F_06006276, d.step_at + 0xBAu);
    GSCRIPT_NEXT(c);
    c->r[13] = 1;
out:
    c->r[0] = c->r[13];
    pop_saves(c, vst::SAVES_06065C6C);
    RTS(c);
}

// One scroll step: the held buttons of all players read anew for each direction, the first that is
// held moves the page; R0 = 1 when one did (R13 = the new y).
#define PAGE_SCROLL(c, bit, dy, ret)                                                                         \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_06007F2C, (ret), 12);                                                          \
        if ((c)->r[0] & (bit)) {                                                                             \
            (c)->r[13] = rds16((c)->r[14] + PG_Y) + (uint32_t)(dy);                                          \
            goto moved;                                                                                      \
        }                                                                                                    \
    } while (0)

// R14 = the task, R12 = its page text, R8 = the page height; locals: +0 the frame rectangle.
void records_page(sh2_ctx *c, const records_def &d) {
    push_saves(c, vst::SAVES_06065D90);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = c->r[14] + PG_CODES;
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto scroll;
    if (c->r[0] != 0) goto draw;
    GCALL_ARGS(c, d.composer, d.page_at + 0x1Au, c->r[12]);
    GCALL_ARGS(c, k0::F_0600A24C, d.page_at + 0x22u, c->r[14] + PG_TEXT);
    wr16(c->r[14] + PG_X, PAGE_TOP);
    wr16(c->r[14] + PG_HIGH, PAGE_TOP);
    GCALL_ARGS(c, k0::F_0600A1D4, d.page_at + 0x32u, c->r[12]);
    wr16(c->r[14] + PG_LOW, PAGE_BOTTOM - c->r[0]);
    if ((int32_t)rds16(c->r[14] + PG_LOW) > (int32_t)rds16(c->r[14] + PG_HIGH))
        wr16(c->r[14] + PG_LOW, rd16(c->r[14] + PG_HIGH));
    wr16(c->r[14] + PG_Y, rd16(c->r[14] + PG_HIGH));
    wr16(c->r[14] + PG_TEXT, rd16(c->r[14] + PG_X));
    wr16(c->r[14] + PG_TEXT + 2, rd16(c->r[14] + PG_Y));
    wr16(c->r[14] + PG_TEXT + 4, 256);
    wr32(c->r[14] + PG_TEXT + 12, c->r[12]);
    wr32(c->r[14] + PG_TEXT + 8, 0x00010000u);
    wr16(c->r[14] + 2, 1);
scroll:
    if (rd16(d.input_on) == 0) goto draw;
    PAGE_SCROLL(c, UP, 8, d.page_at + 0x70u);
    PAGE_SCROLL(c, DOWN, -8, d.page_at + 0x80u);
    PAGE_SCROLL(c, LEFT, 2, d.page_at + 0x90u);
    PAGE_SCROLL(c, RIGHT, -2, d.page_at + 0xA0u);
    goto clamp;
moved:
    wr16(c->r[14] + PG_Y, c->r[13]);
clamp:
    if ((int32_t)rds16(c->r[14] + PG_Y) > (int32_t)rds16(c->r[14] + PG_HIGH))
        wr16(c->r[14] + PG_Y, rd16(c->r[14] + PG_HIGH));
    if ((int32_t)rds16(c->r[14] + PG_Y) < (int32_t)rds16(c->r[14] + PG_LOW))
        wr16(c->r[14] + PG_Y, rd16(c->r[14] + PG_LOW));
    wr16(c->r[14] + PG_TEXT + 2, rd16(c->r[14] + PG_Y));
draw:
    GCALL_ARGS(c, k0::F_0600A1D4, d.page_at + 0xDAu, c->r[12]);
    c->r[8] = c->r[0];
    wr16(c->r[15], 12);
    wr16(c->r[15] + 2, rds16(c->r[14] + PG_Y) - 4);
    wr16(c->r[15] + 4, 308);
    wr16(c->r[15] + 6, rds16(c->r[14] + PG_Y) + c->r[8] + 4);
    GCALL_ARGS(c, k0::F_06005D4C, d.page_at + 0x102u, c->r[15], 0, 2);
    GCALL_ARGS(c, k0::F_0600A274, d.page_at + 0x10Au, c->r[14] + PG_TEXT);
    c->r[15] += 12;
    pop_saves(c, vst::SAVES_06065D90);
    RTS(c);
}

}  // namespace

// 06065C6C: the entry records screen's per-frame routine; R0 = 1 in the frame in which it has
// finished (the fade-out ended, the display off).
SH2_ENTRY void vstart_06065C6C(sh2_ctx *c) {
    records_step(c, entry_records);
}
// 06065D90: the entry records page task, R4 = its run of records (+1060 the page text).
SH2_ENTRY void vstart_06065D90(sh2_ctx *c) {
    records_page(c, entry_records);
}
// 060664AC: the profile records screen's per-frame routine.
SH2_ENTRY void vstart_060664AC(sh2_ctx *c) {
    records_step(c, profile_records);
}
// 060665D0: the profile records page task.
SH2_ENTRY void vstart_060665D0(sh2_ctx *c) {
    records_page(c, profile_records);
}

#undef PAGE_SCROLL
