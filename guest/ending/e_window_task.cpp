// The message window's task: once per frame it reads the buttons of pads 0 and 1, takes over a newly
// posted request (a dialogue message, a menu or a caption; a later one in the frame wins), runs its
// state and draws what is posted. Captions are typed out one code at a time at the caption's own
// speed, held, blended out and followed by the caption's next page; dialogue messages wait for C at
// the end of each page; a menu hands its confirmed line's result byte to the kernel.
//
// Registers while the task runs (the continuation entries are entered with them): R14 = the window
// record; the frame's three words of locals at R15: +0 the held buttons (the glyph count of a caption
// page's set-up), +4 the newly pressed buttons, +8 the newly pressed C on its own.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12, HELD = 0, PRESSED = 4, PRESSED_C = 8;
constexpr uint32_t B_C = 0x0002u, B_UP = 0x0010u, B_DOWN = 0x0020u, B_R = 0x8000u;
constexpr uint32_t PAGE_END = 0xFF00u;  // -256 ends a caption page and the caption
constexpr uint32_t NO_PORTRAIT = 57;

// Record fields.
constexpr uint32_t STATE = 2, REC_A = 8, REC_B = 68, ANIM_ROW = 128, ANIM_PHASE = 129, ANIM_COUNT = 130;
constexpr uint32_t PORTRAIT = 132, PORTRAIT_STEP = 134, ADVANCE = 136, HOLD = 137, DELAY_COUNT = 138;
constexpr uint32_t DELAY = 139, LAST_LINE = 140, CURSOR = 141, START_X = 142, START_Y = 144;
constexpr uint32_t NUMBER = 146, REVEALED = 148, READ = 150, TABLE = 152, BUFFER = 156;

uint32_t code_at(uint32_t rec, uint32_t idx) {
    return rds16(rd32(rd32(rec + TABLE) + 4 * rd16(rec + NUMBER)) + 2 * idx);
}
// The code at the read index; the index advances.
uint32_t take(uint32_t rec) {
    const uint32_t idx = rd16(rec + READ);
    wr16(rec + READ, idx + 1);
    return code_at(rec, idx);
}
void clear_queue() {
    for (uint32_t k = 0; k < 5; ++k) wr16(ending::DIALOGUE_QUEUE + 2 * k, 0);
}
void set_buffer(uint32_t rec, uint32_t pos, uint32_t code) {
    wr16(rec + BUFFER + 2 * pos, code);
}

enum from_point { AT_TOP, AT_06F4, AT_0844, AT_09EE, AT_0A58, AT_0A78, AT_0B1C, AT_0B7A };

void window(sh2_ctx *c, from_point from) {
    switch (from) {
    case AT_06F4: goto s0;
    case AT_0844: goto control;
    case AT_09EE: goto s8;
    case AT_0A58: goto s8_end;
    case AT_0A78: goto s9;
    case AT_0B1C: goto s16;
    case AT_0B7A: goto s17_count;
    default: break;
    }
    push_saves(c, ending::SAVES_06060528);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[4] = 0;
    GCALL(c, k0::F_06007F2C, 0x06060538u);
    wr32(c->r[15] + HELD, c->r[0]);
    c->r[4] = 1;
    GCALL(c, k0::F_06007F2C, 0x06060542u);
    wr32(c->r[15] + HELD, rd32(c->r[15] + HELD) | c->r[0]);
    c->r[4] = 0;
    GCALL(c, k0::F_06007F68, 0x0606054Eu);
    wr32(c->r[15] + PRESSED, c->r[0]);
    c->r[4] = 1;
    GCALL(c, k0::F_06007F68, 0x06060558u);
    wr32(c->r[15] + PRESSED, rd32(c->r[15] + PRESSED) | c->r[0]);
    wr32(c->r[15] + PRESSED_C, rd32(c->r[15] + PRESSED) & B_C);

    // Request intake: a dialogue message, a menu, a caption; a later one overrides an earlier one.
    if (rd16(ending::DIALOGUE_QUEUE) & 0x8000u) {
        wr16(ending::DIALOGUE_QUEUE, rd16(ending::DIALOGUE_QUEUE) & 0x7FFFu);
        wr16(ending::MENU_REQUEST, 0);
        wr16(ending::CAPTION_REQUEST, 0);
        wr16(c->r[14] + STATE, 0);
    }
    if (rd16(ending::MENU_REQUEST) & 0x8000u) {
        wr16(ending::MENU_REQUEST, rd16(ending::MENU_REQUEST) & 0x7FFFu);
        clear_queue();
        wr16(ending::CAPTION_REQUEST, 0);
        wr16(c->r[14] + STATE, 8);
    }
    if (rd16(ending::CAPTION_REQUEST) & 0x8000u) {
        wr16(ending::CAPTION_REQUEST, rd16(ending::CAPTION_REQUEST) & 0x7FFFu);
        clear_queue();
        wr16(ending::MENU_REQUEST, 0);
        wr16(c->r[14] + NUMBER, rd16(ending::CAPTION_REQUEST));
        wr32(c->r[14] + TABLE, rd32(ending::CAPTION_TABLE));
        wr16(c->r[14] + READ, 0);
        wr16(c->r[14] + START_X, code_at(c->r[14], 0));
        wr16(c->r[14] + START_Y, code_at(c->r[14], 1));
        wr8(c->r[14] + DELAY, code_at(c->r[14], 2));
        wr8(c->r[14] + DELAY_COUNT, 0);
        wr16(c->r[14] + READ, 3);
        wr16(c->r[14] + STATE, 16);
    }

    switch (rd16(c->r[14] + STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 8: goto s8;
    case 9: goto s9;
    case 16: goto s16;
    case 17: goto s17;
    case 18: goto s18;
    case 19: goto s19;
    default: goto draw;
    }

s0:  // a dialogue message's start: speaker, portrait, then typing in the same frame
    if (rd16(ending::DIALOGUE_QUEUE) == 0) goto draw;
    wr16(c->r[14] + NUMBER, rd16(ending::DIALOGUE_QUEUE));
    wr32(c->r[14] + TABLE, rd32(ending::DIALOGUE_TABLE));
    wr16(c->r[14] + READ, 0);
    wr16(c->r[14] + REVEALED, 0);
    c->r[13] = take(c->r[14]);  // speaker
    c->r[12] = take(c->r[14]);  // portrait code
    wr16(c->r[14] + REC_A + 12, rd16(ending::PORTRAIT_X + 2 * c->r[13]));
    wr16(c->r[14] + REC_A + 14, 96);
    if (c->r[12] != rds16(c->r[14] + PORTRAIT)) {
        if (c->r[12] == NO_PORTRAIT) {
            wr16(c->r[14] + PORTRAIT, 0xFFFFu);
        } else {
            wr16(c->r[14] + PORTRAIT_STEP, 256);
            wr16(c->r[14] + PORTRAIT, c->r[12]);
            wr8(c->r[14] + ANIM_ROW, 0);
            wr8(c->r[14] + ANIM_PHASE, 0);
            wr8(c->r[14] + ANIM_COUNT, 0);
            c->r[1] = ending::PORTRAIT_CODES + 14 * (c->r[12] & 0xFFFFu);
            wr32(c->r[14] + REC_A + 40, rd32(ending::PORTRAIT_PATTERNS + 16 * rd16(c->r[1] + 2)));
            wr16(c->r[14] + REC_A + 8, 0);
            c->r[4] = k0::COLOURS_BASE + 2 * (1024 + rd16(c->r[1] + 4));
            c->r[5] = 0x420;
            c->r[6] = 15;
            GCALL(c, ending::F_06060000, 0x0606079Cu);
        }
    }
    wr16(c->r[14] + REC_A + 6, rd16(c->r[14] + REC_A + 6) | 1);
    wr16(c->r[14] + STATE, 1);
s1:  // typing: one code per character delay; R held skips the delay until the page's end
    c->r[12] = 5;
    if (rd8(c->r[14] + ADVANCE) != 0)
        c->r[12] = 7;
    else if (rd32(c->r[15] + PRESSED_C) != 0)
        wr8(c->r[14] + ADVANCE, 1);
    if (rd32(c->r[15] + HELD) & c->r[12]) wr8(c->r[14] + DELAY_COUNT, 0);
    if (rd8(c->r[14] + DELAY_COUNT) != 0) {
        wr8(c->r[14] + DELAY_COUNT, rd8(c->r[14] + DELAY_COUNT) - 1);
        goto animate;
    }
next_code:
    c->r[0] = take(c->r[14]);
    if ((int32_t)c->r[0] > 0) {
        c->r[4] = rd16(c->r[14] + REVEALED);
        c->r[5] = c->r[0] - 1;
        c->r[6] = c->r[14] + REC_B;
        GCALL(c, ending::F_06060C5C, 0x0606081Cu);
        c->r[0] = code_at(c->r[14], rd16(c->r[14] + READ) - 1);
        set_buffer(c->r[14], rd16(c->r[14] + REVEALED), c->r[0] - 1);
        wr16(c->r[14] + REVEALED, rd16(c->r[14] + REVEALED) + 1);
        wr8(c->r[14] + DELAY_COUNT, rd8(c->r[14] + DELAY));
        goto more;
    }
    if (c->r[0] == 0xFFFFFFFFu) {
        set_buffer(c->r[14], rd16(c->r[14] + REVEALED), 0xFFFFu);
        wr16(c->r[14] + REVEALED, rd16(c->r[14] + REVEALED) + 1);
        goto more;
    }
    if (c->r[0] != 0) goto control;
    // The page's end: the marker, then the wait for C.
    c->r[4] = rd16(c->r[14] + REVEALED);
    c->r[5] = c->r[14] + REC_B;
    GCALL(c, ending::F_06060C84, 0x06060836u);
    set_buffer(c->r[14], rd16(c->r[14] + REVEALED), 0);
    wr8(c->r[14] + ANIM_PHASE, 2);
    wr8(c->r[14] + ANIM_COUNT, 16);
    wr16(c->r[14] + STATE, 2);
    goto animate;
control:  // a control code in R0: the character delay (bits 0-7) and the animation row (bits 8-14)
    if (c->r[0] & 0xFFu) wr8(c->r[14] + DELAY, c->r[0]);
    if ((c->r[0] >> 8) & 0x7Fu) wr8(c->r[14] + ANIM_ROW, (c->r[0] >> 8) & 0x7Fu);
more:
    if (rd32(c->r[15] + HELD) & B_R) goto next_code;
animate:
    wr16(c->r[14] + REC_A + 8,
         rd16(ending::PORTRAIT_FRAMES + 2 * (3 * rd8(c->r[14] + ANIM_ROW) + rd8(c->r[14] + ANIM_PHASE))));
    wr8(c->r[14] + ANIM_COUNT, rd8(c->r[14] + ANIM_COUNT) - 1);
    if ((int32_t)rds8(c->r[14] + ANIM_COUNT) < 0) {
        wr8(c->r[14] + ANIM_COUNT, rd8(c->r[14] + DELAY));
        wr8(c->r[14] + ANIM_PHASE, rd8(c->r[14] + ANIM_PHASE) + 1);
        if (rd8(c->r[14] + ANIM_PHASE) == 3) {
            wr8(c->r[14] + ANIM_PHASE, 0);
            wr8(c->r[14] + ANIM_COUNT, rd8(c->r[14] + DELAY) >> 1);
        }
    }
    goto draw;

s2:  // the page's end: C goes on with the next page or ends the message
    if (rd32(c->r[15] + PRESSED_C) == 0) goto draw;
    wr8(c->r[14] + ADVANCE, 0);
    wr8(c->r[14] + DELAY_COUNT, 0);
    if ((int32_t)take(c->r[14]) < 0) {
        wr16(c->r[14] + STATE, 1);
    } else {
        if (rd16(ending::DIALOGUE_QUEUE + 2) != 0) {
            for (uint32_t k = 0; k < 4; ++k)
                wr16(ending::DIALOGUE_QUEUE + 2 * k, rd16(ending::DIALOGUE_QUEUE + 2 * k + 2));
            wr16(ending::DIALOGUE_QUEUE + 8, 0);
        } else {
            wr16(ending::DIALOGUE_QUEUE, 0);
            wr16(c->r[14] + PORTRAIT, 0xFFFFu);
        }
        wr16(c->r[14] + STATE, 20);
    }
    wr16(c->r[14] + REVEALED, 0);
    goto draw;

s8:  // the menu's lines; R13 = the working copy of the hidden-line mask
    wr16(c->r[14] + NUMBER, rd16(ending::MENU_REQUEST));
    wr32(c->r[14] + TABLE, rd32(ending::MENU_TABLE));
    wr8(c->r[14] + CURSOR, 0);
    wr8(c->r[14] + LAST_LINE, 0);
    wr16(c->r[14] + READ, 0);
    wr16(c->r[14] + REVEALED, 0);
    wr8(c->r[14] + DELAY, 45);
    c->r[13] = rd16(ending::MENU_MASK);
    for (;;) {
        c->r[0] = take(c->r[14]);
        if (c->r[0] == 0xFFFFFFFFu) break;
        if ((c->r[13] & 1) == 0) {
            set_buffer(c->r[14], rd16(c->r[14] + REVEALED), c->r[0]);
            wr16(c->r[14] + REVEALED, rd16(c->r[14] + REVEALED) + 1);
            if ((int32_t)c->r[0] > 0) {
                c->r[4] = rd16(c->r[14] + REVEALED) - 1;
                c->r[5] = (c->r[0] - 1) & 0x7FFFu;
                c->r[6] = c->r[14] + REC_B;
                GCALL(c, ending::F_06060C5C, 0x06060A2Eu);
            } else if (c->r[0] == 0) {
                wr8(c->r[14] + LAST_LINE, rd8(c->r[14] + LAST_LINE) + 1);
            }
        }
        if (code_at(c->r[14], rd16(c->r[14] + READ) - 1) == 0) c->r[13] >>= 1;
    }
s8_end:
    wr8(c->r[14] + LAST_LINE, rd8(c->r[14] + LAST_LINE) - 1);
    wr16(c->r[14] + STATE, 9);
s9:  // the menu's cursor, its lock-out and the confirmation
    c->r[1] = rds8(c->r[14] + CURSOR);
    c->r[2] = rds8(c->r[14] + LAST_LINE);
    if (rd32(c->r[15] + PRESSED) & B_UP) c->r[1] -= 1;
    if (rd32(c->r[15] + PRESSED) & B_DOWN) c->r[1] += 1;
    if ((int32_t)c->r[1] > (int32_t)c->r[2]) c->r[1] = 0;
    if ((int32_t)c->r[1] < 0) c->r[1] = c->r[2];
    wr8(c->r[14] + CURSOR, c->r[1]);
    if (rd8(c->r[14] + DELAY) != 0) {
        wr8(c->r[14] + DELAY, rd8(c->r[14] + DELAY) - 1);
        goto draw;
    }
    if (rd32(c->r[15] + PRESSED_C) == 0) goto draw;
    wr16(ending::MENU_REQUEST, 0);
    c->r[1] = rd16(c->r[14] + READ) + rds8(c->r[14] + CURSOR);
    if (rd16(ending::MENU_MASK) & 1) c->r[1] += 1;
    if ((rd16(ending::MENU_MASK) & 3) == 3) c->r[1] += 1;
    wr8(k0::STORY_NEXT, code_at(c->r[14], c->r[1]));
    wr16(c->r[14] + STATE, 20);
    goto draw;

s16:  // a caption page's set-up: its codes into the buffer, its glyphs into VRAM; R13 = the position
    wr8(c->r[14] + CURSOR, 0);
    wr16(c->r[14] + REVEALED, 0);
    wr32(c->r[15] + HELD, 0);
    c->r[13] = 0;
    for (;;) {
        c->r[0] = take(c->r[14]);
        set_buffer(c->r[14], c->r[13], c->r[0]);
        if ((c->r[0] & 0xFFFFu) == PAGE_END) break;
        if (c->r[0] != 0 && c->r[0] != 0xFFFFFFFFu) {
            c->r[4] = rd32(c->r[15] + HELD);
            c->r[5] = c->r[0];
            c->r[6] = c->r[14] + REC_B;
            GCALL(c, ending::F_06060C5C, 0x06060B52u);
            wr32(c->r[15] + HELD, rd32(c->r[15] + HELD) + 1);
        }
        c->r[13] += 1;
    }
    wr8(c->r[14] + HOLD, take(c->r[14]));
    wr16(c->r[14] + STATE, 17);
    goto draw;
s17:  // reveal one code per delay + 1 frames
    if (rd8(c->r[14] + DELAY_COUNT) != 0) goto s17_count;
    if (rd16(c->r[14] + BUFFER + 2 * rd16(c->r[14] + REVEALED)) == PAGE_END) {
        wr16(c->r[14] + STATE, 18);
    } else {
        wr16(c->r[14] + REVEALED, rd16(c->r[14] + REVEALED) + 1);
        wr8(c->r[14] + DELAY_COUNT, rd8(c->r[14] + DELAY));
    }
    goto draw;
s17_count:
    wr8(c->r[14] + DELAY_COUNT, rd8(c->r[14] + DELAY_COUNT) - 1);
    goto draw;
s18:  // hold the page, then mark it for the blend
    wr8(c->r[14] + HOLD, rd8(c->r[14] + HOLD) - 1);
    if (rd8(c->r[14] + HOLD) == 0) {
        wr16(k0::ZFX2_BLEND, rd16(k0::ZFX2_BLEND) & 0xFF00u);
        wr8(c->r[14] + CURSOR, 1);
        wr16(c->r[14] + STATE, 19);
    }
    goto draw;
s19:  // blend out over 32 frames, then the next page or the caption's end
    wr16(k0::ZFX2_BLEND, (rd16(k0::ZFX2_BLEND) & 0xFF00u) | rd8(c->r[14] + HOLD));
    wr8(c->r[14] + HOLD, rd8(c->r[14] + HOLD) + 1);
    if (rd8(c->r[14] + HOLD) == 32) {
        if ((code_at(c->r[14], rd16(c->r[14] + READ)) & 0xFFFFu) == PAGE_END) {
            wr16(ending::CAPTION_REQUEST, 0);
            wr16(c->r[14] + STATE, 20);
        } else {
            wr16(c->r[14] + STATE, 16);
        }
    }

draw:
    if (rd16(ending::DIALOGUE_QUEUE) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, ending::F_06060CC0, 0x060606C6u);
    }
    if (rd16(ending::MENU_REQUEST) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, ending::F_06060DE0, 0x060606D4u);
    }
    if (rd16(ending::CAPTION_REQUEST) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, ending::F_06060EF2, 0x060606E2u);
    }
    c->r[15] += LOCALS;
    pop_saves(c, ending::SAVES_06060528);
    RTS(c);
}

}  // namespace

SH2_ENTRY void ending_06060528(sh2_ctx *c) {
    window(c, AT_TOP);
}
SH2_ENTRY void ending_060606F4(sh2_ctx *c) {
    window(c, AT_06F4);
}  // state 0
SH2_ENTRY void ending_06060844(sh2_ctx *c) {
    window(c, AT_0844);
}  // a control code in R0
SH2_ENTRY void ending_060609EE(sh2_ctx *c) {
    window(c, AT_09EE);
}  // state 8
SH2_ENTRY void ending_06060A58(sh2_ctx *c) {
    window(c, AT_0A58);
}  // state 8's last line
SH2_ENTRY void ending_06060A78(sh2_ctx *c) {
    window(c, AT_0A78);
}  // state 9
SH2_ENTRY void ending_06060B1C(sh2_ctx *c) {
    window(c, AT_0B1C);
}  // state 16
SH2_ENTRY void ending_06060B7A(sh2_ctx *c) {
    window(c, AT_0B7A);
}  // state 17's countdown
