// The archive's text page: one text in a box, scrolled with the directions, closed with START, A, B
// or C; the screen fades the picture in and out itself through the colour offset.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// The screen's stack words: the text and the result.
constexpr uint32_t TEXT = 0, RESULT = 4;

uint32_t state() {
    return rd16(TEXT_PAGE_STATE);
}
void set_state(uint32_t s) {
    wr16(TEXT_PAGE_STATE, s);
}
// Sign-extended but returned unsigned, so comparisons with negative levels need the cast to
// int32_t.
uint32_t level() {
    return rds16(TEXT_PAGE_LEVEL);
}

uint32_t at(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}

}  // namespace

// R4 = the text; R0 = 0 closed, -1 after the button combination.
SH2_ENTRY void option_06065338(sh2_ctx *c) {
    push_saves(c, SAVES_06065338);
    c->r[15] -= 8;
    // The text address waits in the frame until state 0 hands it to the task, because R4 is reused
    // by the calls before that.
    wr32(c->r[15] + TEXT, c->r[4]);
    wr16(c->r[15] + RESULT, 0);
    GCALL(c, k0::F_06004270, 0x0606534Eu);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06065356u);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x06065364u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06065370u);
    GCALL(c, k0::F_060043DC, 0x06065376u);
    set_state(0);
    for (;;) {
        // State 7 is tested only at the loop head, so the pass that sets it still runs the three
        // calls at the bottom before the page closes.
        if (state() == 7) break;
        GCALL(c, k0::F_06007FF4, 0x06065388u);
        // The button combination closes the page from whatever state it is in, without the
        // fade-out, and stores 0xFFFF, which is read back as -1.
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06065392u);
            set_state(7);
            wr16(c->r[15] + RESULT, 0xFFFF);
        }
        switch (state()) {
        case 0:
            c->r[4] = 1064;
            GCALL(c, k0::F_060094F4, 0x060653A6u);
            c->r[4] = 0;
            c->r[5] = 640;
            c->r[6] = c->r[0];
            c->r[7] = F_060654F8;
            GCALL(c, k0::F_06009478, 0x060653B4u);
            wr32(TEXT_PAGE_TASK, c->r[0]);
            // The task's handler takes its text from +8 in its own set-up, so the address has to
            // be stored before the handler first runs.
            wr32(c->r[0] + 8, rd32(c->r[15] + TEXT));
            set_state(1);
            break;
        case 1:
            GCALL_ARGS(c, k0::F_060071E4, 0x060653D0u, 99, 0, 0xFFFFFF00u);
            GCALL(c, k0::F_0600626A, 0x060653D6u);
            wr16(TEXT_PAGE_LEVEL, 0xFF00);
            set_state(2);
            break;
        case 2:
            // The offset rises from -256 in steps of 16: sixteen passes apply -256 to -16, then
            // one more applies 0 and moves to state 3.
            if ((int32_t)level() < 0) {
                GCALL_ARGS(c, k0::F_060071E4, 0x060653F2u, 99, 0, level());
                wr16(TEXT_PAGE_LEVEL, level() + 16);
            } else {
                GCALL_ARGS(c, k0::F_060071E4, 0x06065404u, 99, 0, 0);
                set_state(3);
            }
            break;
        case 3:
        case 4:
            // State 4 is what allows the text task to scroll. State 3 shares this code, so a press
            // on the very first pass already closes the page.
            set_state(4);
            c->r[4] = 12;
            GCALL(c, k0::F_06007F68, 0x0606541Au);
            if (c->r[0] & 0x000Fu) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x06065428u);
                set_state(5);
            }
            break;
        case 5:
        case 6:
            // State 5 only resets the level and continues as state 6 in the same pass. Sixteen
            // passes apply 0 down to -240, and the next applies -256 and ends the page.
            if (state() == 5) {
                wr16(TEXT_PAGE_LEVEL, 0);
                set_state(6);
            }
            if ((int32_t)level() > -256) {
                GCALL_ARGS(c, k0::F_060071E4, 0x06065450u, 99, 0, level());
                wr16(TEXT_PAGE_LEVEL, level() - 16);
            } else {
                GCALL_ARGS(c, k0::F_060071E4, 0x06065464u, 99, 0, 0xFFFFFF00u);
                GCALL(c, k0::F_06006276, 0x0606546Au);
                set_state(7);
            }
            break;
        default: break;
        }
        GCALL(c, k0::F_0600D730, 0x06065476u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x06065480u);
        GCALL(c, k0::F_060043DC, 0x06065486u);
    }
    GCALL(c, k0::F_0600413A, 0x06065490u);
    c->r[0] = rds16(c->r[15] + RESULT);
    c->r[15] += 8;
    pop_saves(c, SAVES_06065338);
    RTS(c);
}

// The text task: scroll limits once, scrolling while the page reads input, the box and the clipped
// text every frame. R14 = the task; the rectangle in 8 bytes of stack.
SH2_ENTRY void option_060654F8(sh2_ctx *c) {
    push_saves(c, SAVES_060654F8);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(at(c, 2)) == 0) {
        // The text record lies inside the task at +24: x at +24, y at +26, glyph area at +32 and
        // text at +36. It is passed to this call before those fields are written, so the values
        // below are the ones that stand.
        c->r[4] = at(c, 24);
        GCALL(c, k0::F_0600A24C, 0x0606550Cu);
        wr16(at(c, 12), 16);
        wr16(at(c, 22), 16);
        c->r[4] = rd32(at(c, 8));
        GCALL(c, k0::F_0600A1D4, 0x0606551Cu);
        {
            const int32_t low = 208 - (int32_t)c->r[0];
            wr16(at(c, 20), (uint32_t)(low > 16 ? 16 : low));
        }
        wr16(at(c, 14), 16);
        wr16(at(c, 24), 16);
        wr16(at(c, 26), 16);
        wr16(at(c, 28), 256);
        wr32(at(c, 36), rd32(at(c, 8)));
        wr32(at(c, 32), 0x10000);
        wr16(at(c, 2), 1);
    }
    // Outside state 4 the text keeps its last y, so it does not move during the fades.
    if (rd16(TEXT_PAGE_STATE) == 4) {
        // The first direction held sets the new y (the held word read again before each test).
        static const struct {
            uint32_t bit;
            int32_t by;
        } kMoves[4] = {{0x10, 8}, {0x20, -8}, {0x40, 2}, {0x80, -2}};
        // The break lets only one direction act per run, in table order. The loop counter is in
        // R13 because it has to survive the call.
        for (c->r[13] = 0; c->r[13] < 4; c->r[13] += 1) {
            c->r[4] = 12;
            GCALL(c, k0::F_06007F2C, 0x0606556Au);
            if (c->r[0] & kMoves[c->r[13]].bit) {
                wr16(at(c, 14), rds16(at(c, 14)) + (uint32_t)kMoves[c->r[13]].by);
                break;
            }
        }
        // Keeps y between the limits: 14 + 8 = 22 goes back to 16. The lower limit never exceeds
        // the upper one, so the two tests cannot conflict.
        if ((int32_t)rds16(at(c, 14)) > (int32_t)rds16(at(c, 22))) wr16(at(c, 14), rd16(at(c, 22)));
        if ((int32_t)rds16(at(c, 14)) < (int32_t)rds16(at(c, 20))) wr16(at(c, 14), rd16(at(c, 20)));
        wr16(at(c, 26), rd16(at(c, 14)));
    }
    c->r[4] = rd32(at(c, 8));
    GCALL(c, k0::F_0600A1D4, 0x060655E6u);
    {
        const int32_t y = (int32_t)rds16(at(c, 14));
        // The box leaves 4 lines around the text and is cut just outside the 224 screen lines.
        // With y = -40 and a height of 300, -44 becomes -1 and 264 becomes 225.
        int32_t y0 = y - 4, y1 = y + (int32_t)c->r[0] + 4;
        if (y0 < 0) y0 = -1;
        if (y1 > 224) y1 = 225;
        wr16(c->r[15], 12);
        wr16(c->r[15] + 2, (uint32_t)y0);
        wr16(c->r[15] + 4, 308);
        wr16(c->r[15] + 6, (uint32_t)y1);
        c->r[4] = c->r[15];
        c->r[5] = 0;
        c->r[6] = 2;
    }
    GCALL(c, k0::F_06005D4C, 0x06065632u);
    c->r[4] = at(c, 24);
    GCALL(c, k0::F_0600A274, 0x0606563Cu);
    c->r[15] += 8;
    pop_saves(c, SAVES_060654F8);
    RTS(c);
}
