// The movie library's own part: the error report every routine of the library fails through, the
// error-function and decoder-mode settings, the library start and end, and the step run once per
// vertical blank from the intro's VBlank-IN handler.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// R4 = the code. R13 = the code while the trace words are written.
void error_report(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061600);
    c->r[13] = c->r[4];
    if (rd32(demo::TRACE_ON) != 0) {
        c->r[4] = 0x45727220u;
        GCALL(c, demo::F_06064568, 0x06061616u);
        c->r[4] = rd32(demo::FRAME_COUNT) & 0xFFFFu;
        GCALL(c, demo::F_06064568, 0x06061622u);
        c->r[4] = 0;
        GCALL(c, demo::F_06064568, 0x0606162Au);
        c->r[4] = c->r[13];
        GCALL(c, demo::F_06064568, 0x06061632u);
    }
    wr32(demo::LAST_ERROR, c->r[13]);
    if (rd32(demo::ERROR_FUNCTION) != 0) {
        c->r[5] = c->r[13];
        c->r[4] = rd32(demo::ERROR_ARGUMENT);
        pop_saves(c, demo::SAVES_06061600);
        GJUMP(c, rd32(demo::ERROR_FUNCTION));
    }
    c->r[0] = 0;
    pop_saves(c, demo::SAVES_06061600);
    RTS(c);
}

// R14 = the slot during the slot-table fill.
void library_start(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060616DA);
    GCALL(c, demo::F_060644C8, 0x060616E4u);
    GCALL(c, demo::F_06063504, 0x060616EAu);
    GCALL(c, demo::F_060646B4, 0x060616F0u);
    static constexpr uint32_t cleared[] = {demo::LAST_ERROR, demo::ERROR_FUNCTION, demo::ERROR_ARGUMENT,
                                           demo::SLOT_MASK,  demo::FRAME_COUNT,    demo::NEXT_HANDLE,
                                           demo::PCM_BUSY,   demo::COPY_BUSY};
    for (uint32_t a : cleared) wr32(a, 0);
    wr32(demo::DECODE_MODE, 1);
    c->r[4] = demo::LIB_TEXT;
    c->r[5] = demo::LIB_TEXT_SRC;
    c->r[6] = 32;
    GCALL(c, k0::F_0601C054, 0x06061736u);
    for (c->r[14] = 0; c->r[14] < 32; c->r[14] += 2) {
        wr32(demo::SLOT_TABLE + 4 * c->r[14], c->r[14] * 0x01010101u);
        wr32(demo::SLOT_TABLE + 4 * c->r[14] + 4, (c->r[14] + 1) * 0x01010101u);
    }
    wr32(demo::LIB_MAGIC, demo::LIB_STARTED);
    pop_saves(c, demo::SAVES_060616DA);
    RTS(c);
}

// R14 = the slot.
void library_end(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060617C0);
    c->r[14] = 0;
slot:
    if (rd32(demo::SLOT_MASK) & rd32(demo::SLOT_BITS + 4 * c->r[14])) {
        c->r[4] = demo::SLOT_TABLE + 4 * c->r[14];
        GCALL(c, demo::F_06061A3A, 0x060617E2u);
    }
    c->r[14] += 1;
    if (c->r[14] < 32) goto slot;
    wr32(demo::SLOT_MASK, 0);
    wr32(demo::LIB_MAGIC, 0xFFFFFFFFu);
    pop_saves(c, demo::SAVES_060617C0);
    RTS(c);
}

void vblank_step(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061802);
    push(c, c->i);
    c->i = 15;
    if (rd32(demo::LIB_MAGIC) == demo::LIB_STARTED) {
        wr32(demo::FRAME_COUNT, rd32(demo::FRAME_COUNT) + 1);
        GCALL(c, demo::F_06063520, 0x06061826u);
        GCALL(c, demo::F_06063E70, 0x0606182Cu);
    }
    c->i = pop(c) & 15u;
    pop_saves(c, demo::SAVES_06061802);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06061600(sh2_ctx *c) {
    error_report(c);
}

// R0 = movie_last_error.
SH2_ENTRY void demo_06061670(sh2_ctx *c) {
    c->r[0] = rd32(demo::LAST_ERROR);
    RTS(c);
}

// R4 = the error function (0 = none), R5 = its user data.
SH2_ENTRY void demo_06061676(sh2_ctx *c) {
    wr32(demo::ERROR_FUNCTION, c->r[4]);
    wr32(demo::ERROR_ARGUMENT, c->r[5]);
    RTS(c);
}

// R4 = the decoder mode; mode 3 goes on into the decoder's own set-up.
SH2_ENTRY void demo_06061680(sh2_ctx *c) {
    wr32(demo::DECODE_MODE, c->r[4]);
    if (c->r[4] == 3) {
        c->r[5] = demo::DECODE_MODE;
        GJUMP(c, demo::F_0606597C);
    }
    RTS(c);
}

SH2_ENTRY void demo_060616DA(sh2_ctx *c) {
    library_start(c);
}
SH2_ENTRY void demo_060617C0(sh2_ctx *c) {
    library_end(c);
}
SH2_ENTRY void demo_06061802(sh2_ctx *c) {
    vblank_step(c);
}
