// The stage's frame hook, which ends the stage when the camera has scrolled far enough or when the event
// script has reached its fourth step with actor slots 8 to 31 empty, and sets the closing flags one frame
// later above difficulty 0; and the turn of an event actor toward its target X.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t WATCH = 10;  // u8 of the system task's record: 0 watching, 1 ended, 2 done
constexpr uint32_t FLAGS = k0::AVAILABLE;
constexpr uint8_t EMPTY_FIELD_FLAG = 45;
constexpr uint8_t CLOSING_FLAGS[] = {43, 42, 41, 40, 39, 30};

enum entry_point : uint32_t {
    E_HOOK = 0x06099534u,
    E_EMPTY_TEST = 0x0609956Cu,
    E_ENDED = 0x06099594u,
};

}  // namespace

// 06099534: R4 = GAME.BIN's system task. R14 = the flag bytes, R13 = the record, R12 = 1.
// 0609956C: the empty field's test, R1 = 4, R2 = the event step byte's address.
// 06099594: state 1 from its difficulty test, T = 1 at difficulty 0: the flags, then state 2.
SH2_INNER(st101_end_watch, 0x06099534u, 0x0609956Cu, 0x06099594u)
void st101_end_watch(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_EMPTY_TEST: goto empty_test;
    case E_ENDED: goto ended;
    default: break;
    }
    push_saves(c, st101::SAVES_06099534);
    c->r[13] = c->r[4];
    c->r[14] = FLAGS;
    c->r[12] = 1;
    c->r[0] = rd8(c->r[13] + WATCH);
    if (c->r[0] == 1) {
        c->t = rd8(k0::DIFFICULTY) == 0;
        goto ended;
    }
    if (c->r[0] != 0) goto exit;

    // Watching: the camera past the end, then (in the same frame) the empty field of the last step.
    if ((int32_t)rd32(game::CAMERA + cam::X) >= st101::END_X) {
        wr8(k0::STORY_END, 0xFFu);
        wr8(c->r[13] + WATCH, c->r[12]);
    }
    c->r[1] = (uint32_t)st101::END_STEP;
    c->r[2] = k0::STORY_WAVES;
empty_test:
    if ((int32_t)rds8(c->r[2]) < (int32_t)c->r[1]) goto exit;
    GCALL_ARGS(c, game::F_0606352A, 0x0609957Cu, 8u, 31u);
    if (c->r[0] != 0) goto exit;
    wr8(c->r[14] + EMPTY_FIELD_FLAG, c->r[12]);
    wr8(k0::STORY_END, 0xFFu);
    wr8(c->r[13] + WATCH, c->r[12]);
    goto exit;

    // Ended: the closing flags unless at difficulty 0, then done.
ended:
    if (!c->t)
        for (uint8_t n : CLOSING_FLAGS) wr8(c->r[14] + n, c->r[12]);
    wr8(c->r[13] + WATCH, 2);
exit:
    pop_saves(c, st101::SAVES_06099534);
    RTS(c);
}

// 060995CC: R4 = an actor slot i, R5 = an event record with per-slot tables (the state byte +12 + i, the
// target X +80 + 4i). R0 = -1 for an empty slot; otherwise an actor in state 2 standing (action 16) is
// turned toward its target and moves to state 1, and R0 = the state byte, sign-extended.
SH2_ENTRY void st101_060995CC(sh2_ctx *c) {
    push_saves(c, st101::SAVES_060995CC);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[4] = rd32(k0::STORY_ACTORS + 4 * c->r[14]);
    if (c->r[4] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        pop_saves(c, st101::SAVES_060995CC);
        RTS(c);
        return;
    }
    if (rds8(c->r[13] + 12 + c->r[14]) == 2 && rd8(c->r[4] + act::ACTION) == 16) {
        c->r[5] = rd32(c->r[13] + 80 + 4 * c->r[14]);
        GCALL(c, game::F_06062810, 0x06099600u);
        wr8(c->r[13] + 12 + c->r[14], 1);
    }
    c->r[0] = rds8(c->r[13] + 12 + c->r[14]);
    pop_saves(c, st101::SAVES_060995CC);
    RTS(c);
}
