// The logo screens: fade a logo in from black, hold it, fade it out; START held during the hold asks
// for the title screen. R12 = the result throughout the main routine.
#include "guest/common/idioms.h"
#include "guest/common/logo.h"

#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Plays a logo sequence as a state machine whose state and level live in guest memory at addresses
// taken from a logo_consts, so one body serves any logo described that way. The main routine hands
// the task's address to the kernel in state 0, then steps through fade-in, hold and fade-out, one
// state action per pass. It returns R12: 0 after a full hold, 1 when START was seen, -1 when the
// poll at the top of a pass cut it short.
constexpr uint32_t PAD_ALL = 12, B_START = 0x0008u;

// Sign extension matters: -256 is stored as 0xFF00, which read unsigned would be 65280 and end the
// fade-in at its first test.
int32_t level(const logo_consts *k) {
    return (int16_t)rd16(k->level);
}

}  // namespace

void logo_main(sh2_ctx *c, const logo_consts *k) {
    push_saves(c, SAVES_LOGO_MAIN, 2);
    GCALL(c, k0::F_06004270, 0x06060010u);
    c->r[4] = 0;
    GCALL(c, k0::F_060060E8, 0x06060018u);
    GCALL(c, k0::F_0600938C, 0x0606001Cu);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = k->back_colour;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060028u);
    GCALL(c, k0::F_060043DC, 0x0606002Cu);
    wr32(k->state, 0);
    c->r[12] = 0;
    while (rd32(k->state) != 7) {
        GCALL(c, k0::F_06007FF4, 0x0606003Cu);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06060044u);
            c->r[12] = 0xFFFFFFFFu;
            // State 7 matches no case below, so the closing calls of this pass still run once
            // before the loop ends.
            wr32(k->state, 7);
        }
        switch (rd32(k->state)) {
        case 0:
            c->r[4] = 68;
            GCALL(c, k0::F_060094F4, 0x06060068u);
            c->r[6] = c->r[0];
            c->r[4] = 0;
            c->r[5] = 640;
            c->r[7] = k->handler;
            GCALL(c, k0::F_06009478, 0x06060076u);
            wr32(k->state, 1);
            break;
        case 1:
            GCALL_ARGS(c, k0::F_060071E4, 0x06060086u, 99, 0, -256);
            GCALL(c, k0::F_0600626A, 0x0606008Au);
            wr16(k->level, (uint32_t)-256);
            wr32(k->state, 2);
            break;
        case 2:
            if (level(k) < 0) {
                GCALL_ARGS(c, k0::F_060071E4, 0x060600A2u, 99, 0, level(k));
                // From -256 in steps of 8, 32 passes reach 0; the next pass sends the plain 0 and
                // moves on.
                wr16(k->level, (uint32_t)(level(k) + 8));
            } else {
                GCALL_ARGS(c, k0::F_060071E4, 0x060600B2u, 99, 0, 0);
                wr32(k->state, 3);
            }
            break;
        case 3:
            // The level word now serves as the hold's countdown: 128 passes unless START ends it
            // sooner.
            wr16(k->level, 128);
            wr32(k->state, 4);
            break;
        case 4:
            c->r[4] = PAD_ALL;
            GCALL(c, k0::F_06007F2C, 0x060600CCu);
            if (c->r[0] & B_START) {
                // The result stays 1 even when the condition below lets the hold run on, and it
                // also selects the faster fade-out.
                c->r[12] = 1;
                if (!k->hold_ends_only_fast || rd8(k0::FAST_TITLE) != 0) {
                    wr32(k->state, 5);
                    break;
                }
            }
            wr16(k->level, (uint32_t)(level(k) - 1));
            if (level(k) <= 0) wr32(k->state, 5);
            break;
        case 5:
            // An early exit leaves the countdown above 0, so the word is cleared to start the
            // fade-out at full level.
            wr16(k->level, 0);
            wr32(k->state, 6);
            break;
        case 6:
            if (level(k) > -256) {
                GCALL_ARGS(c, k0::F_060071E4, 0x06060116u, 99, 0, level(k));
                // Both steps divide 256, so the level lands exactly on -256: after 32 passes at 8,
                // or 16 at 16.
                wr16(k->level, (uint32_t)(level(k) - (c->r[12] != 0 ? 16 : 8)));
            } else {
                GCALL_ARGS(c, k0::F_060071E4, 0x0606012Eu, 99, 0, -256);
                GCALL(c, k0::F_06006276, 0x06060132u);
                wr32(k->state, 7);
            }
            break;
        default: break;
        }
        GCALL(c, k0::F_0600D730, 0x06060150u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x06060158u);
        GCALL(c, k0::F_060043DC, 0x0606015Cu);
    }
    GCALL(c, k0::F_0600413A, 0x06060168u);
    c->r[0] = c->r[12];
    pop_saves(c, SAVES_LOGO_MAIN);
    RTS(c);
}

// The logo task: colours, pattern and object on its first call, the object drawn on every later one.
// R14 = the run.
void logo_task(sh2_ctx *c, const logo_consts *k) {
    push_saves(c, SAVES_LOGO_TASK);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = k0::FONT_COLOURS;
        c->r[5] = k->colours;
        c->r[6] = k->colour_count;
        GCALL(c, k0::F_06009908, k->handler + 0x1Au);
        c->r[4] = 0x25C20000u;
        c->r[5] = k->pattern;
        c->r[6] = k->pattern_longwords;
        GCALL(c, k0::F_060098F4, k->handler + 0x26u);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_06005C82, k->handler + 0x2Eu);
        c->r[1] = c->r[14] + 8;
        wr16(c->r[1] + 2, k->object_word2);
        wr16(c->r[1] + 8, 0);
        wr16(c->r[1] + 12, 160);
        wr16(c->r[1] + 14, 112);
        wr16(c->r[1] + 28, 256);
        // The OR keeps the other bits already in the word at +32, so it has to follow the call on
        // the object above.
        if (k->set_bit20) wr16(c->r[1] + 32, rd16(c->r[1] + 32) | 0x20u);
        wr16(c->r[1] + 34, 0);
        wr32(c->r[1] + 36, 0x20000u);
        wr32(c->r[1] + 40, k->descriptor);
        // Written last, this sends later calls to the drawing branch; any value other than 0 or 1
        // does nothing.
        wr16(c->r[14] + 2, 1);
    } else if (rd16(c->r[14] + 2) == 1) {
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_06005CCA, k->handler + 0x80u);
    }
    pop_saves(c, SAVES_LOGO_TASK);
    RTS(c);
}
