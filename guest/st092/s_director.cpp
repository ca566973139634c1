// The stage's frame hook, the event director: the start (event mode 1, the camera window framed), the
// watch of the two opponents' points in slots 7 and 8 (one of them below an eighth of its maximum starts
// the ending, event mode 2 or 3), then each frame the actor scripts of the scene's slots in a fixed
// order and the step of the running scene.
//
// Frame: R14 to R8 and PR pushed, 12 bytes of locals below them (R15 + 0: slot 8's script result,
// + 4: slot 7's, + 8: the first fixed actor's). R14 = the event record, R8 = the actor table, R9 = 0,
// R12 = 1; R11 and R13 hold GAME.BIN's event clear and its window framing until the mode tail, which
// sets R10 = the spawn request, R11 = the message queue and R13 = 255.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATE = 10, COUNTDOWN = 52, CENTRE = 56, HALF_TARGET = 76, SAVED_CENTRE = 140;
constexpr uint32_t FIXED = 0x06095B88u;  // u32 x 5: the actor-table slots of the five fixed actors

enum entry_point : uint32_t {
    E_HEAD = 0x060994B8u,
    E_FRAME = 0x060994C4u,
    E_STARTED = 0x060994FEu,
    E_SLOT8 = 0x0609956Cu,
    E_STATE = 0x06099594u,
    E_EXIT = 0x06099866u,
};

// An opponent's floor: an eighth of its maximum, toward zero.
uint32_t floor_of(uint32_t a) {
    uint32_t m = rds16(a + act::POINTS_MAX);
    if ((int32_t)m < 0) m += 7;
    return shar(m, 3);
}

}  // namespace

// 060994B8: the hook, R4 = the event record. 060994C4: the rest of the frame (R14 to R10 pushed).
// 060994FE: the start's end: the state byte = R12. 0609956C: slot 8's watch, R2 = its floor, R3 = its
// points, R4 = its actor. 06099594: the state byte = R0, then the countdown's test and the mode tail.
// 06099866: the scene's step when the opening runs, else the return.
SH2_INNER(st092_director, 0x060994B8u, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099866u)
void st092_director(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_HEAD: break;
    case E_FRAME: push_saves(c, st092::SAVES_060994B8, 5); goto frame;
    case E_STARTED: goto started;
    case E_SLOT8: goto slot8;
    case E_STATE: goto state;
    case E_EXIT: goto shared_exit;
    }
    push_saves(c, st092::SAVES_060994B8);  // R14 is pushed before it takes the record
    c->r[14] = c->r[4];
frame:
    c->r[15] -= 12;
    c->r[9] = 0;
    c->r[11] = game::F_060621BC;
    c->r[13] = game::F_0606261A;
    c->r[8] = k0::STORY_ACTORS;
    c->r[12] = 1;
    c->r[0] = rds8(c->r[14] + STATE);
    if (c->r[0] == 0) goto start;
    if (c->r[0] == 1) goto watch;
    goto mode_tail;

    // The start: event mode 1, the event state cleared, the camera window framed and set at once.
start:
    wr8(k0::STORY_EVENT, 1);
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x060994E0u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], 0x060994E6u);
    wr32(c->r[14] + CENTRE, 0x06000000u);
    wr32(c->r[14] + HALF_TARGET, c->r[9]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x060994FEu);
started:
    wr8(c->r[14] + STATE, c->r[12]);
    goto mode_tail;

    // The watch: an opponent below its floor is raised to it and starts the ending.
watch:
    GCALL(c, game::F_06062568, 0x06099508u);
    if (c->r[0] != 0) goto mode_tail;
    c->r[4] = rd32(c->r[8] + 28);
    if ((int32_t)rds16(c->r[4] + act::POINTS) < (int32_t)floor_of(c->r[4])) {
        wr16(c->r[4] + act::POINTS, floor_of(c->r[4]));
        wr8(k0::STORY_EVENT, 2);
        c->r[4] = c->r[14];
        GCALL(c, c->r[11], 0x0609953Au);
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], 0x06099540u);
        wr8(c->r[14] + STATE, 2);
    }
    c->r[4] = rd32(c->r[8] + 32);
    c->r[3] = rds16(c->r[4] + act::POINTS);
    c->r[2] = floor_of(c->r[4]);
slot8:
    if ((int32_t)c->r[3] >= (int32_t)c->r[2]) goto recheck;
    wr16(c->r[4] + act::POINTS, floor_of(c->r[4]));
    wr8(k0::STORY_EVENT, 3);
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x06099588u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], 0x0609958Eu);
    c->r[0] = 2;
state:
    wr8(c->r[14] + STATE, c->r[0]);
recheck:
    if (rds8(c->r[14] + STATE) == 2) wr32(c->r[14] + COUNTDOWN, 112);

    // The mode tail: in the ending the scripts of its slots, then its step.
mode_tail:
    c->r[10] = game::SPAWN_REQUEST;
    c->r[11] = game::F_06064B84;
    c->r[13] = 255;
    c->r[0] = rds8(k0::STORY_EVENT);
    if (c->r[0] != 2 && c->r[0] != 3) goto shared_exit;
    GSLOT_STEP(c, st092::F_06099D64, 0, (c)->r[14], 0, 0x060995C6u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 0), (c)->r[14], 1, 0x060995D2u);
    wr32(c->r[15] + 8, c->r[0]);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 4), (c)->r[14], 2, 0x060995E0u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 8), (c)->r[14], 3, 0x060995ECu);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 12), (c)->r[14], 4, 0x060995F8u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 16), (c)->r[14], 5, 0x06099604u);
    GSLOT_STEP(c, st092::F_06099D64, 7, (c)->r[14], c->r[13], 0x0609960Eu);
    wr32(c->r[15] + 4, c->r[0]);
    GSLOT_STEP(c, st092::F_06099D64, 8, (c)->r[14], c->r[13], 0x0609961Au);
    wr32(c->r[15] + 0, c->r[0]);
    GSLOT_STEP(c, st092::F_06099D64, 9, (c)->r[14], c->r[13], 0x06099624u);
    GSLOT_STEP(c, st092::F_06099D64, 10, (c)->r[14], c->r[13], 0x0609962Eu);
    GSLOT_STEP(c, st092::F_06099D64, 11, (c)->r[14], c->r[13], 0x06099638u);
    GSLOT_STEP(c, st092::F_06099D64, 12, (c)->r[14], c->r[13], 0x06099642u);
    GSLOT_STEP(c, st092::F_06099D64, 13, (c)->r[14], c->r[13], 0x0609964Cu);
    GSLOT_STEP(c, st092::F_06099D64, 14, (c)->r[14], c->r[13], 0x06099656u);
    c->r[6] = rd32(c->r[14] + SAVED_CENTRE);
    c->r[0] = 68;
    GJUMP(c, st092::F_06099670);

    // The shared exit: in the opening the scripts of its slots, then its step; else the return.
shared_exit:
    if (rds8(k0::STORY_EVENT) != 1) goto exit;
    GSLOT_STEP(c, st092::F_06099D64, 0, (c)->r[14], 0, 0x06099876u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 0), (c)->r[14], 1, 0x06099882u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 4), (c)->r[14], 2, 0x0609988Eu);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 8), (c)->r[14], 3, 0x0609989Au);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 12), (c)->r[14], 4, 0x060998A6u);
    GSLOT_STEP(c, st092::F_06099D64, rd32(FIXED + 16), (c)->r[14], 5, 0x060998B2u);
    GSLOT_STEP(c, st092::F_06099D64, 7, (c)->r[14], c->r[13], 0x060998BCu);
    wr32(c->r[15] + 4, c->r[0]);
    GSLOT_STEP(c, st092::F_06099D64, 8, (c)->r[14], c->r[13], 0x060998C8u);
    c->r[6] = c->r[13];
    GJUMP(c, st092::F_06099A48);

exit:
    c->r[15] += 12;
    pop_saves(c, st092::SAVES_060994B8);
    RTS(c);
}
