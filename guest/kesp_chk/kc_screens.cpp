// The message screens of the start-up check. Each screen resets the display, loads the font and the
// background picture, then runs one frame per pass: the soft-reset test, the screen's per-frame step,
// the task runner, the colour upload and the frame end, until the per-frame step reports it is done.
// The step machine writes three text lines into a box, fades in, waits for the player, fades out and
// reports 1 on the frame the fade-out completes.
#include "guest/kesp_chk/kesp_chk.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD_ALL = 12;       // the pad record of all players combined
constexpr uint32_t PAD_START = 0x0008u;
constexpr uint32_t FADE_STEP = 16, FADE_ENABLE = 99;

uint32_t line(uint32_t n) { return kesp_chk::TEXT_LINES + kesp_chk::TEXT_LINE_SIZE * n; }

// One text record: position, the two words of these screens, the glyph word, the text, reload.
void put_line(uint32_t n, uint32_t x, uint32_t y, uint32_t text) {
    uint32_t r = line(n);
    wr16(r + 0, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, 0x10000u + 0x2000u * n);
    wr32(r + 12, text);
    wr16(r + 16, 1);
}

// The set-up of every screen: display and system with the pad-reading handlers, zfx2, the task
// table, display off with the mode word, the font, the background picture and a black back screen.
// The mode word is the one at the address 0600938C leaves in R4.
#define SCREEN_SETUP(c, r1, r2, r3, r4, r5, r6, r7, r8) \
    do {                                                \
        GCALL((c), k0::F_06004270, (r1));               \
        (c)->r[4] = 3;                                  \
        GCALL((c), k0::F_060060E8, (r2));               \
        wr16(k0::ZFX2_MODE_COPY, 1);                    \
        GCALL((c), k0::F_0600938C, (r3));               \
        GCALL((c), k0::F_060062C0, (r4));               \
        (c)->r[4] = 0x060E4000u;                        \
        GCALL((c), k0::F_0600A048, (r5));               \
        (c)->r[4] = kesp_chk::PICTURE_NAME;             \
        (c)->r[5] = 320;                                \
        (c)->r[6] = 224;                                \
        GCALL((c), k0::F_06007128, (r6));               \
        (c)->r[4] = rd32(k0::BACK_TABLE_PTR);           \
        (c)->r[5] = 0;                                  \
        (c)->r[6] = 0;                                  \
        GCALL((c), k0::F_06006314, (r7));               \
        GCALL((c), k0::F_060043DC, (r8));               \
        wr16(kesp_chk::SCREEN_STEP, 0);                 \
        wr16(kesp_chk::SCREEN_RESULT, 0);               \
    } while (0)

}  // namespace

// The screens answered with START: the set-up, then frames until the per-frame step is done or the
// reset combination was pressed. `at` is the routine's entry; the return points follow from it.
void start_screen(sh2_ctx *c, uint32_t at, uint32_t per_frame, bool device) {
    push_saves(c, kesp_chk::SAVES_06060198);
    if (device) wr8(kesp_chk::SCREEN_DEVICE, c->r[4]);
    SCREEN_SETUP(c, at + 0x10u, at + 0x18u, at + 0x24u, at + 0x2Au, at + 0x32u, at + 0x3Eu, at + 0x4Cu,
                 at + 0x52u);
    c->r[14] = 0;
    do {
        GCALL(c, k0::F_06007FF4, at + 0x62u);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, at + 0x6Cu);
            wr16(kesp_chk::SCREEN_RESULT, 0xFFFFu);
            c->r[14] = 1;
        }
        GCALL(c, per_frame, at + 0x7Au);
        if (c->r[0] != 0) break;
        GCALL(c, k0::F_0600D730, at + 0x82u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, at + 0x8Au);
        GCALL(c, k0::F_060043DC, at + 0x90u);
    } while (c->r[14] == 0);
    pop_saves(c, kesp_chk::SAVES_06060198);
    GJUMP(c, k0::F_0600413A);
}

// 06060198: the device-not-formatted screen, R4 = the device. Ends with the plain display set-up.
SH2_ENTRY void kesp_chk_06060198(sh2_ctx *c) { start_screen(c, 0x06060198u, kesp_chk::F_0606029C, true); }
// 06060B9C: the save-data-invalid screen. Ends with the plain display set-up.
SH2_ENTRY void kesp_chk_06060B9C(sh2_ctx *c) { start_screen(c, 0x06060B9Cu, kesp_chk::F_06060CBA, false); }

namespace {

// One frame of a screen answered with START: R0 = 1 on the frame the fade-out completes. `at` is the
// routine's entry; the return points follow from it, except those of the two fade starts, which the
// invalid-data screen's table names (06060DA8, 06060DFE).
void start_frame(sh2_ctx *c, uint32_t at, bool invalid, uint32_t fade_in_ret, uint32_t fade_out_ret) {
    push_saves(c, kesp_chk::SAVES_0606029C);
    c->r[15] -= 8;  // the box rectangle
    c->r[14] = kesp_chk::SCREEN_STEP;
    c->r[13] = 0;
    c->r[12] = kesp_chk::TEXT_LINES;
    switch (rd16(c->r[14])) {
    case 0:
        if (invalid) {
            put_line(0, 32, 32, kesp_chk::INVALID_LINE1);
            put_line(1, 32, 80, kesp_chk::INVALID_LINE2);
        } else {
            put_line(0, 32, 32, rd32(kesp_chk::UNFORMATTED_LINE1 + 4 * rd8(kesp_chk::SCREEN_DEVICE)));
            put_line(1, 32, 80, kesp_chk::UNFORMATTED_LINE2);
        }
        put_line(2, 32, 144, kesp_chk::PRESS_START_LINE);
        wr16(c->r[14], 1);
        goto draw;
    case 1:
        c->r[4] = FADE_STEP;
        c->r[5] = FADE_ENABLE;
        c->r[6] = 0;
        GCALL(c, k0::F_06009AE2, fade_in_ret);
        wr32(kesp_chk::FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, at + 0x52u);
        wr16(c->r[14], 2);
        [[fallthrough]];
    case 2:
        if (rd8(rd32(kesp_chk::FADE_IN_TASK) + 8) == 0) goto draw;
        wr16(c->r[14], 3);
        [[fallthrough]];
    case 3:
        wr16(c->r[14], 4);
        [[fallthrough]];
    case 4:
        c->r[4] = PAD_ALL;
        push(c, kesp_chk::PAD_RECORD);
        GCALL(c, k0::F_06007EAC, at + 0x7Cu);
        c->r[15] += 4;
        if (rd16(kesp_chk::PAD_RECORD + 4) & PAD_START) wr16(c->r[14], 5);
        goto draw;
    case 5:
        c->r[4] = FADE_STEP;
        c->r[5] = FADE_ENABLE;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, fade_out_ret);
        wr32(kesp_chk::FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], 6);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(kesp_chk::FADE_OUT_TASK) + 8) == 0) goto draw;
        GCALL(c, k0::F_06006276, at + 0xB8u);
        c->r[13] = 1;
        wr16(c->r[14], 7);
        goto draw;
    default:
        goto draw;
    }
draw:
    wr16(c->r[15] + 0, 12);
    wr16(c->r[15] + 2, 12);
    wr16(c->r[15] + 4, 308);
    wr16(c->r[15] + 6, 196);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, at + 0xDCu);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_0600A076, at + 0xE4u);
    c->r[4] = c->r[12] + kesp_chk::TEXT_LINE_SIZE;
    GCALL(c, k0::F_0600A076, at + 0xECu);
    c->r[4] = c->r[12] + 2 * kesp_chk::TEXT_LINE_SIZE;
    GCALL(c, k0::F_0600A076, at + 0xF4u);
    c->r[0] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, kesp_chk::SAVES_0606029C);
    RTS(c);
}

}  // namespace

// 0606029C: one frame of the device-not-formatted screen.
SH2_ENTRY void kesp_chk_0606029C(sh2_ctx *c) { start_frame(c, 0x0606029Cu, false, 0x060602E6u, 0x06060338u); }
// 06060CBA: one frame of the save-data-invalid screen.
SH2_ENTRY void kesp_chk_06060CBA(sh2_ctx *c) { start_frame(c, 0x06060CBAu, true, 0x06060DA8u, 0x06060DFEu); }
