// The message screens of the start-up check. Each screen resets the display, loads the font and the
// background picture, then runs one frame per pass: the soft-reset test, the screen's per-frame step,
// the task runner, the colour upload and the frame end, until the per-frame step reports it is done.
// The step machine writes three text lines into a box, fades in, waits for the player, fades out and
// reports 1 on the frame the fade-out completes.
#include "guest/common/idioms.h"
#include "guest/kesp_chk/kesp_chk.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD_ALL = 12;  // the pad record of all players combined
constexpr uint32_t PAD_START = 0x0008u;
constexpr uint32_t FADE_STEP = 16, FADE_ENABLE = 99;

uint32_t line(uint32_t n) {
    return kesp_chk::TEXT_LINES + kesp_chk::TEXT_LINE_SIZE * n;
}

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
#define SCREEN_SETUP(c, r1, r2, r3, r4, r5, r6, r7, r8)                                                      \
    do {                                                                                                     \
        GCALL((c), k0::F_06004270, (r1));                                                                    \
        (c)->r[4] = 3;                                                                                       \
        GCALL((c), k0::F_060060E8, (r2));                                                                    \
        wr16(k0::ZFX2_MODE_COPY, 1);                                                                         \
        GCALL((c), k0::F_0600938C, (r3));                                                                    \
        GCALL((c), k0::F_060062C0, (r4));                                                                    \
        (c)->r[4] = 0x060E4000u;                                                                             \
        GCALL((c), k0::F_0600A048, (r5));                                                                    \
        (c)->r[4] = kesp_chk::PICTURE_NAME;                                                                  \
        (c)->r[5] = 320;                                                                                     \
        (c)->r[6] = 224;                                                                                     \
        GCALL((c), k0::F_06007128, (r6));                                                                    \
        (c)->r[4] = rd32(k0::BACK_TABLE_PTR);                                                                \
        (c)->r[5] = 0;                                                                                       \
        (c)->r[6] = 0;                                                                                       \
        GCALL((c), k0::F_06006314, (r7));                                                                    \
        GCALL((c), k0::F_060043DC, (r8));                                                                    \
    } while (0)

}  // namespace

// The screens answered with START: the set-up, then frames until the per-frame step is done or the
// reset combination was pressed. `at` is the routine's entry; the return points follow from it.
void start_screen(sh2_ctx *c, uint32_t at, uint32_t per_frame, bool device) {
    push_saves(c, kesp_chk::SAVES_06060198);
    if (device) wr8(kesp_chk::SCREEN_DEVICE, c->r[4]);
    SCREEN_SETUP(c, at + 0x10u, at + 0x18u, at + 0x24u, at + 0x2Au, at + 0x32u, at + 0x3Eu, at + 0x4Cu,
                 at + 0x52u);
    wr16(kesp_chk::SCREEN_STEP, 0);
    wr16(kesp_chk::SCREEN_RESULT, 0);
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
SH2_ENTRY void kesp_chk_06060198(sh2_ctx *c) {
    start_screen(c, 0x06060198u, kesp_chk::F_0606029C, true);
}
// 06060B9C: the save-data-invalid screen. Ends with the plain display set-up.
SH2_ENTRY void kesp_chk_06060B9C(sh2_ctx *c) {
    start_screen(c, 0x06060B9Cu, kesp_chk::F_06060CBA, false);
}

namespace {

enum { FROM_TOP, FROM_FADE_IN, FROM_FADE_OUT, FROM_DRAW };

// One frame of a screen answered with START: R0 = 1 on the frame the fade-out completes. `at` is the
// routine's entry; the return points follow from it, except those of the two fade starts, which the
// invalid-data screen's table names (06060DA8, 06060DFE).
// Entered inside (`from`), the frame is built: R14 = the step word, R13 = the result so far, R12 = the
// text lines, R15 = the box rectangle; after a fade start R0 = the fade's block.
void start_frame(sh2_ctx *c, uint32_t at, bool invalid, uint32_t fade_in_ret, uint32_t fade_out_ret,
                 int from) {
    if (from == FROM_FADE_IN) goto fade_in_back;
    if (from == FROM_FADE_OUT) goto fade_out_back;
    if (from == FROM_DRAW) goto draw;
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
    fade_in_back:
        wr32(kesp_chk::FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, at + 0x52u);
        wr16(c->r[14], 2);
        [[fallthrough]];
    case 2:
        if (rd8(rd32(kesp_chk::FADE_IN_TASK) + 8) == 0) goto draw;
        wr16(c->r[14], 3);
        [[fallthrough]];
    case 3: wr16(c->r[14], 4); [[fallthrough]];
    case 4:
        GPAD_READ(c, PAD_ALL, kesp_chk::PAD_RECORD, at + 0x7Cu);
        if (rd16(kesp_chk::PAD_RECORD + 4) & PAD_START) wr16(c->r[14], 5);
        goto draw;
    case 5:
        c->r[4] = FADE_STEP;
        c->r[5] = FADE_ENABLE;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, fade_out_ret);
    fade_out_back:
        wr32(kesp_chk::FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], 6);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(kesp_chk::FADE_OUT_TASK) + 8) == 0) goto draw;
        GCALL(c, k0::F_06006276, at + 0xB8u);
        c->r[13] = 1;
        wr16(c->r[14], 7);
        goto draw;
    default: goto draw;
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
SH2_ENTRY void kesp_chk_0606029C(sh2_ctx *c) {
    start_frame(c, 0x0606029Cu, false, 0x060602E6u, 0x06060338u, FROM_TOP);
}
// 06060CBA: one frame of the save-data-invalid screen; 06060CFE its drawing, 06060DA8 and 06060DFE the
// returns of its fade starts.
SH2_ENTRY void kesp_chk_06060CBA(sh2_ctx *c) {
    start_frame(c, 0x06060CBAu, true, 0x06060DA8u, 0x06060DFEu, FROM_TOP);
}
SH2_ENTRY void kesp_chk_06060CFE(sh2_ctx *c) {
    start_frame(c, 0x06060CBAu, true, 0x06060DA8u, 0x06060DFEu, FROM_DRAW);
}
SH2_ENTRY void kesp_chk_06060DA8(sh2_ctx *c) {
    start_frame(c, 0x06060CBAu, true, 0x06060DA8u, 0x06060DFEu, FROM_FADE_IN);
}
SH2_ENTRY void kesp_chk_06060DFE(sh2_ctx *c) {
    start_frame(c, 0x06060CBAu, true, 0x06060DA8u, 0x06060DFEu, FROM_FADE_OUT);
}

namespace {

constexpr uint32_t PAD_DIRECTIONS = 0x00F0u;  // UP, DOWN, LEFT, RIGHT
constexpr uint32_t PAD_CONFIRM = 0x000Eu;     // C, A, START

// The two choice screens (device choice, not enough space): the set-up, the answer cursor (the
// not-enough-space screen starts on the right-hand answer), then frames until the per-frame step is
// done (the result is then the cursor) or the reset combination was pressed; R0 = the result, signed.
// `mid`: entered at the not-enough-space screen's return from the set-up's frame end, frame built.
void choice_screen(sh2_ctx *c, uint32_t at, uint32_t per_frame, bool space, bool mid) {
    if (mid) goto set_up_done;
    push_saves(c, kesp_chk::SAVES_06060198);
    if (space) wr8(kesp_chk::SCREEN_DEVICE, c->r[4]);
    SCREEN_SETUP(c, at + 0x12u, at + 0x1Au, at + 0x26u, at + 0x2Cu, at + 0x34u, at + 0x40u, at + 0x4Eu,
                 space ? 0x06060844u : at + 0x54u);
set_up_done:
    wr16(kesp_chk::SCREEN_STEP, 0);
    wr16(kesp_chk::SCREEN_RESULT, 0);
    wr16(kesp_chk::SCREEN_CHOICE, space ? 1 : 0);
    c->r[14] = 0;
    do {
        GCALL(c, k0::F_06007FF4, at + 0x6Cu);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, at + 0x76u);
            wr16(kesp_chk::SCREEN_RESULT, 0xFFFFu);
            c->r[14] = 1;
        }
        GCALL(c, per_frame, at + 0x84u);
        if (c->r[0] != 0) {
            wr16(kesp_chk::SCREEN_RESULT, rd16(kesp_chk::SCREEN_CHOICE));
            break;
        }
        GCALL(c, k0::F_0600D730, at + 0x90u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, at + 0x98u);
        GCALL(c, k0::F_060043DC, at + 0x9Eu);
    } while (c->r[14] == 0);
    GCALL(c, k0::F_0600413A, at + 0xA8u);
    c->r[0] = rds16(kesp_chk::SCREEN_RESULT);
    pop_saves(c, kesp_chk::SAVES_06060198);
    RTS(c);
}

}  // namespace

// 06060458: the device choice. R0 = the chosen device (0 the first answer, 1 the second), -1 on reset.
SH2_ENTRY void kesp_chk_06060458(sh2_ctx *c) {
    choice_screen(c, 0x06060458u, kesp_chk::F_0606057E, false, false);
}
// 060607F0: not enough free space, R4 = the device. R0 = the answer (0 left, 1 right), -1 on reset;
// 06060844 is its return from the set-up's frame end.
SH2_ENTRY void kesp_chk_060607F0(sh2_ctx *c) {
    choice_screen(c, 0x060607F0u, kesp_chk::F_06060908, true, false);
}
SH2_ENTRY void kesp_chk_06060844(sh2_ctx *c) {
    choice_screen(c, 0x060607F0u, kesp_chk::F_06060908, true, true);
}

namespace {

enum { CH_TOP, CH_FADE_IN, CH_CONFIRM, CH_FADE_OUT, CH_DRAW, CH_LAST_LINES };

// The drawing of a choice screen's frame, the tail of its per-frame step: the answer highlight (the
// not-enough-space screen's only while it asks), the box and the three lines; R0 = R13. The frame
// as the step built it: R15 = the rectangle, R12 = the text lines. `last_lines`: from line 2 on.
void choice_draw(sh2_ctx *c, bool space, bool last_lines) {
    const uint32_t at = space ? 0x06060908u : 0x0606057Eu;
    if (last_lines) goto lines_2_3;
    if (!space || rd16(kesp_chk::MESSAGE_MODE) == 0) {
        const uint32_t n = rd16(kesp_chk::SCREEN_CHOICE);
        if (space) {
            wr16(c->r[15] + 0, n ? 176 : 92);
            wr16(c->r[15] + 2, 144);
            wr16(c->r[15] + 4, n ? 208 : 124);
            wr16(c->r[15] + 6, 160);
        } else {
            wr16(c->r[15] + 0, 12);
            wr16(c->r[15] + 2, n ? 128 : 96);
            wr16(c->r[15] + 4, 308);
            wr16(c->r[15] + 6, n ? 144 : 112);
        }
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, space ? 0x06060B40u : 0x0606071Cu);
    }
    wr16(c->r[15] + 0, 12);
    wr16(c->r[15] + 2, 12);
    wr16(c->r[15] + 4, 308);
    wr16(c->r[15] + 6, 196);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, space ? 0x06060B6Cu : 0x06060748u);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_0600A076, space ? 0x06060B7Au : 0x06060750u);
lines_2_3:
    c->r[4] = c->r[12] + kesp_chk::TEXT_LINE_SIZE;
    GCALL(c, k0::F_0600A076, at + 0x27Au);
    c->r[4] = c->r[12] + 2 * kesp_chk::TEXT_LINE_SIZE;
    GCALL(c, k0::F_0600A076, at + 0x282u);
    c->r[0] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, kesp_chk::SAVES_0606029C);
    RTS(c);
}

// The steps 1 to 4 and the fade-out of both choice screens differ only in their step numbers and
// return points; the device choice's steps 5, 6, 7 are the not-enough-space screen's 7, 8, 9.
void choice_frame(sh2_ctx *c, bool space, int from) {
    const uint32_t at = space ? 0x06060908u : 0x0606057Eu;
    const uint32_t out = space ? 7 : 5;  // the fade-out's step
    switch (from) {
    case CH_FADE_IN: goto fade_in_back;
    case CH_CONFIRM: goto confirm_back;
    case CH_FADE_OUT: goto fade_out_back;
    case CH_DRAW: return choice_draw(c, space, false);
    case CH_LAST_LINES: return choice_draw(c, space, true);
    default: break;
    }
    push_saves(c, kesp_chk::SAVES_0606029C);
    c->r[15] -= 8;  // the rectangles
    c->r[14] = kesp_chk::SCREEN_STEP;
    c->r[13] = 0;
    c->r[12] = kesp_chk::TEXT_LINES;
    c->r[1] = rd16(c->r[14]);
    if (c->r[1] == 0) {
        if (space) {
            put_line(0, 64, 32, kesp_chk::SPACE_QUESTION);
            put_line(1, 96, 144, kesp_chk::SPACE_ANSWER0);
            put_line(2, 184, 144, kesp_chk::SPACE_ANSWER1);
            wr16(kesp_chk::MESSAGE_MODE, 0);
        } else {
            // Centred: 8 pixels a code over the text's first line.
            c->r[4] = kesp_chk::CHOICE_QUESTION;
            GCALL(c, k0::F_0600A19A, at + 0x1Au);
            put_line(0, 160 - 4 * c->r[0], 48, kesp_chk::CHOICE_QUESTION);
            c->r[4] = kesp_chk::CHOICE_ANSWER0;
            GCALL(c, k0::F_0600A19A, at + 0x3Eu);
            put_line(1, 160 - 4 * c->r[0], 96, kesp_chk::CHOICE_ANSWER0);
            c->r[4] = kesp_chk::CHOICE_ANSWER1;
            GCALL(c, k0::F_0600A19A, at + 0x62u);
            put_line(2, 160 - 4 * c->r[0], 128, kesp_chk::CHOICE_ANSWER1);
        }
        wr16(c->r[14], 1);
        return choice_draw(c, space, false);
    }
    if (c->r[1] == 1) {
        c->r[4] = FADE_STEP;
        c->r[5] = FADE_ENABLE;
        c->r[6] = 0;
        GCALL(c, k0::F_06009AE2, space ? 0x060609EEu : 0x060605F2u);
    fade_in_back:
        wr32(kesp_chk::FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, at + 0xF6u);
        wr16(c->r[14], 2);
        c->r[1] = 2;
    }
    if (c->r[1] == 2) {
        if (rd8(rd32(kesp_chk::FADE_IN_TASK) + 8) == 0) return choice_draw(c, space, false);
        wr16(c->r[14], 3);
        c->r[1] = 3;
    }
    if (c->r[1] == 3) {
        wr16(c->r[14], 4);
        c->r[1] = 4;
    }
    if (c->r[1] == 4) {
        GPAD_READ(c, PAD_ALL, kesp_chk::PAD_RECORD, at + 0x110u);
        if (rd16(kesp_chk::PAD_RECORD + 4) & PAD_DIRECTIONS) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, at + 0x124u);
            wr16(kesp_chk::SCREEN_CHOICE, 1 - rd16(kesp_chk::SCREEN_CHOICE));
        }
        if (rd16(kesp_chk::PAD_RECORD + 4) & PAD_CONFIRM) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, space ? 0x06060A58u : 0x060606F4u);
        confirm_back:
            // Not enough space: the right-hand answer shows the follow-up message first.
            wr16(c->r[14], !space || rd16(kesp_chk::SCREEN_CHOICE) != 0 ? 5 : 7);
        }
        return choice_draw(c, space, false);
    }
    if (space && c->r[1] == 5) {
        put_line(0, 24, 32, kesp_chk::SPACE_FOLLOW_LINE1);
        put_line(1, 24, 80, rd32(kesp_chk::SPACE_FOLLOW_LINE2 + 4 * rd8(kesp_chk::SCREEN_DEVICE)));
        put_line(2, 24, 144, kesp_chk::PRESS_START_LINE);
        wr16(kesp_chk::MESSAGE_MODE, 1);
        wr16(c->r[14], 6);
        c->r[1] = 6;
    }
    if (space && c->r[1] == 6) {
        GPAD_READ(c, PAD_ALL, kesp_chk::PAD_RECORD, 0x06060A6Cu);
        if (rd16(kesp_chk::PAD_RECORD + 4) & PAD_START) wr16(c->r[14], 7);
        return choice_draw(c, space, false);
    }
    if (c->r[1] == out) {
        c->r[4] = FADE_STEP;
        c->r[5] = FADE_ENABLE;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, space ? 0x06060A78u : 0x06060692u);
    fade_out_back:
        wr32(kesp_chk::FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], out + 1);
        c->r[1] = out + 1;
    }
    if (c->r[1] == out + 1) {
        if (rd8(rd32(kesp_chk::FADE_OUT_TASK) + 8) == 0) return choice_draw(c, space, false);
        GCALL(c, k0::F_06006276, at + 0x1C0u);
        c->r[13] = 1;
        wr16(c->r[14], out + 2);
    }
    return choice_draw(c, space, false);
}

}  // namespace

// 0606057E: one frame of the device choice; 060606F4 its return from the confirming sound.
SH2_ENTRY void kesp_chk_0606057E(sh2_ctx *c) {
    choice_frame(c, false, CH_TOP);
}
SH2_ENTRY void kesp_chk_060606F4(sh2_ctx *c) {
    choice_frame(c, false, CH_CONFIRM);
}
// 06060908: one frame of the not-enough-space screen; 060609EE, 06060A58 and 06060A78 its returns from
// the fade-in start, the confirming sound and the fade-out start; 06060B1C its drawing, 06060B7A the
// drawing's last two lines.
SH2_ENTRY void kesp_chk_06060908(sh2_ctx *c) {
    choice_frame(c, true, CH_TOP);
}
SH2_ENTRY void kesp_chk_060609EE(sh2_ctx *c) {
    choice_frame(c, true, CH_FADE_IN);
}
SH2_ENTRY void kesp_chk_06060A58(sh2_ctx *c) {
    choice_frame(c, true, CH_CONFIRM);
}
SH2_ENTRY void kesp_chk_06060A78(sh2_ctx *c) {
    choice_frame(c, true, CH_FADE_OUT);
}
SH2_ENTRY void kesp_chk_06060B1C(sh2_ctx *c) {
    choice_frame(c, true, CH_DRAW);
}
SH2_ENTRY void kesp_chk_06060B7A(sh2_ctx *c) {
    choice_frame(c, true, CH_LAST_LINES);
}

#undef SCREEN_SETUP
