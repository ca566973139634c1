// The frame loop of the ending's scenes: per frame the reset combination (display off, result -1), the
// START skip with the free-select option (display off, the result kept), the script step (a non-zero
// low half of R0 ends the scene), the task run, the colour upload and the frame end. The frame that
// ends the scene is completed; the loop leaves at the start of the next one, after the display set-up
// the mode manager expects. R13 = done.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t PAD_ALL = 12, B_START = 0x0008u;
}

void ending_frame_loop(sh2_ctx *c, const ending::scene_loop &k, uint32_t from) {
    if (from == ending::LOOP_START_TEST) goto start_test;
    if (from == ending::LOOP_RESULT) goto result;
    wr16(k.state, 0);
    wr16(k.result, 0);
    c->r[13] = 0;
    for (;;) {
        if (c->r[13] != 0) break;
        GCALL(c, k0::F_06007FF4, k.base + 0x08u);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, k.base + 0x10u);
            wr16(k.result, 0xFFFFu);
            c->r[13] = 1;
        }
    start_test:
        if (rd8(k0::FREE_SELECT) != 0) {
            c->r[4] = PAD_ALL;
            GCALL(c, k0::F_06007F68, k.base + 0x1Au);
            if (c->r[0] & B_START) {
                GCALL(c, k0::F_06006276, k.base + 0x24u);
                c->r[13] = 1;
            }
        }
        GCALL(c, k.script, k.base + 0x2Cu);
    result:
        if ((c->r[0] & 0xFFFFu) != 0) c->r[13] = 1;
        GCALL(c, k0::F_0600D730, k.base + 0x32u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, k.base + 0x3Au);
        GCALL(c, k0::F_060043DC, k.base + 0x3Eu);
    }
    GCALL(c, k0::F_0600413A, k.base + 0x46u);
    c->r[0] = rds16(k.result);
    pop_saves(c, ending::SAVES_060610B4);
    RTS(c);
}
