// The stage event routine, called by GAME.BIN's system task once per frame with R4 = its record: the
// frame, the dispatch on the record's state, the states 0 to 6 (they wait for the scenes to end, start
// the next one, fade and change the CD-DA music) and the head of the per-frame scene part (scene 7's
// script steps of the six fixed actors, its music fade and the start of its character loads). The
// head goes on into the scene code (s_phases.h): the load poll through entry 06099B48's slot, scene 7's
// step dispatch or the test for scene 6 by a tail call of the block, which ends in the routine's
// epilogue.
//
// Frame (R15 after the prologue; R11, R10, R9, R8 and PR pushed above it): +8 the load poll's pending
// flag, +12 the work word (a loop index, a count, a CD-DA level, the load mask), +48 to +68 the fixed
// actors' script-step results, +72 a display task, +80 a sub-task, +84 an attached object, +92 an
// actor, +96 the record. The record address is read from +96 before every access to the record.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/s_phases.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

using namespace st021_ev;

namespace {

// Frame words.
constexpr uint32_t PENDING = 8, WORK = 12, DISPLAY = 72, SUBTASK = 80, LINK = 84, ACTOR = 92, RECORD = 96;
// Record fields.
constexpr uint32_t FADE = 9, STATE = 10, TARGET_X = 56, TARGET_W = 76;
// The objects attached to an actor: the next one and the remaining life; the actor's byte the sub-task
// change clears.
constexpr uint32_t CHAIN = 12, LIFE = 180, A_BYTE285 = 285;

enum entry : uint32_t {
    // 0609949C: the stage event routine, R4 = the record of GAME.BIN's system task.
    E_HEAD = 0x0609949Cu,
    // 060994C4: the dispatch from state 4 on (R0 = the state, the frame built).
    E_TESTS4 = 0x060994C4u,
    // 060994FE: the close of state 0, R3 = the camera X to hold.
    E_CLOSE0 = 0x060994FEu,
    // 0609956C: state 2 from its count of the actors left.
    E_COUNT2 = 0x0609956Cu,
    // 06099594: scene 3's start when T is 1.
    E_SCENE3 = 0x06099594u,
    // 06099670: state 4's band clamp of the actor in the frame, R0 = 92, R2 = the half-width.
    E_CLAMP = 0x06099670u,
    // 06099770: actor 12 readied (R0 = 92, the frame's actor), then actor 13.
    E_READY12 = 0x06099770u,
    // 060997F2: the music change, R0 = actor 13's display task.
    E_READY13 = 0x060997F2u,
    // 06099866: the sub-task change of slot R1 and the slots after it up to 11, then the music.
    E_SLOTS = 0x06099866u,
    // 0609996C: state 6.
    E_STATE6 = 0x0609996Cu,
    // 06099A48: scene 7's fade step done, R0 = the new count.
    E_FADED = 0x06099A48u,
};

bool set_t(sh2_ctx *c, bool v) {
    c->t = v ? 1u : 0u;
    return v;
}
// Four one-bit arithmetic shifts: T ends as bit 3 of v.
uint32_t shar4(sh2_ctx *c, uint32_t v) {
    c->t = (v >> 3) & 1u;
    return shar(v, 4);
}

// R0 = 96, Rn = the record.
#define RECORD_TO(c, n) ((c)->r[0] = RECORD, (c)->r[n] = record(c))
// A call of fn through Rn with R4 = the record.
#define ON_RECORD(c, n, fn, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[0] = RECORD;                                                                                  \
        (c)->r[4] = record(c);                                                                               \
        (c)->r[n] = (fn);                                                                                    \
        GCALL((c), (fn), (ret));                                                                             \
    } while (0)

// R0 = a display task just made for the actor in the frame: kept in the frame, its flag bit 1 cleared.
void display_flag(sh2_ctx *c) {
    c->r[2] = 0xFFFFFFFDu;
    c->r[3] = 0x80;
    c->r[1] = c->r[15] + DISPLAY;
    wr32(c->r[1], c->r[0]);
    c->r[1] = rds16(c->r[0] + c->r[3]) & c->r[2];
    wr16(c->r[0] + c->r[3], c->r[1]);
}
// The first three objects attached to the actor in the frame get 60 frames to live; the frame's link
// word ends on the third. No link is tested.
void attached_lives(sh2_ctx *c) {
    c->r[0] = ACTOR;
    c->r[3] = rd32(c->r[15] + c->r[0]);
    for (int k = 0; k < 3; ++k) {
        c->r[0] = LINK;
        if (k != 0) c->r[3] = rd32(c->r[15] + c->r[0]);
        c->r[2] = rd32(c->r[3] + CHAIN);
        wr32(c->r[15] + c->r[0], c->r[2]);
        c->r[3] = c->r[2];
        c->r[2] = 60;
        c->r[0] = LIFE;
        wr16(c->r[3] + c->r[0], c->r[2]);
    }
}
// The actor of slot s into the frame, side 16 (both side bytes); R0 = R5 = 16, R3 = the actor.
void side16(sh2_ctx *c, uint32_t s) {
    c->r[3] = rd32(ACTORS + 4 * s);
    wr32(c->r[15] + ACTOR, c->r[3]);
    c->r[0] = 16;
    c->r[5] = 16;
    wr8(c->r[3] + act::SIDE, c->r[0]);
    wr8(c->r[3] + act::SAVED_SIDE, c->r[5]);
}

// The fixed actors' script steps in their order: the GAME.BIN word with the actor's slot (actor 0 is
// slot 0), the actor's number, the return point.
struct fixed_step {
    uint32_t slot_word, n, ret;
};
constexpr fixed_step FIXED_STEPS[6] = {
    {0, 0, 0x060999B0u},
    {game::FIXED_SLOTS + 12, 4, 0x060999C4u},
    {game::FIXED_SLOTS + 16, 5, 0x060999D4u},
    {game::FIXED_SLOTS, 1, 0x060999E4u},
    {game::FIXED_SLOTS + 4, 2, 0x060999F8u},
    {game::FIXED_SLOTS + 8, 3, 0x06099A08u},
};
// R0, fixed actor n's step result, into frame +68 - 4n; past the reach of a displacement through R1.
void result_to(sh2_ctx *c, uint32_t n) {
    const uint32_t off = 68 - 4 * n;
    if (off > 60) {
        c->r[1] = c->r[15] + off;
        wr32(c->r[1], c->r[0]);
    } else {
        wr32(c->r[15] + off, c->r[0]);
    }
}

}  // namespace

SH2_INNER(st021_event, 0x0609949Cu, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u)
void st021_event(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_HEAD: break;
    case E_TESTS4: goto tests4;
    case E_CLOSE0: goto close0;
    case E_COUNT2: goto count2;
    case E_SCENE3: goto scene3;
    case E_CLAMP: goto clamp;
    case E_READY12: goto ready12;
    case E_READY13: goto ready13;
    case E_SLOTS: goto slots;
    case E_STATE6: goto state6;
    case E_FADED: goto faded;
    }
    push_saves(c, st021::SAVES_0609949C);
    c->r[0] = c->r[4];
    c->r[15] -= 100;
    c->r[3] = c->r[15] + RECORD;
    wr32(c->r[3], c->r[4]);
    c->r[0] = rds8(c->r[0] + STATE);
    if (set_t(c, c->r[0] == 0)) goto state0;
    if (set_t(c, c->r[0] == 1)) goto state1;
    if (set_t(c, c->r[0] == 2)) goto state2;
    if (set_t(c, c->r[0] == 3)) goto state3;
tests4:
    if (set_t(c, c->r[0] == 4)) goto state4;
    if (set_t(c, c->r[0] == 5)) goto state5;
    if (set_t(c, c->r[0] == 6)) GJUMP(c, st021::F_0609996C);
    goto common;

    // ---- State 0: scene 1 starts, the camera held at X 640.0 ----------------------------------------
state0:
    c->r[2] = PHASE;
    c->r[3] = 1;
    c->r[0] = RECORD;
    wr8(c->r[2], c->r[3]);
    ON_RECORD(c, 3, game::F_060621BC, 0x060994F2u);
    ON_RECORD(c, 3, game::F_0606261A, 0x060994FCu);
    c->r[3] = 0x02800000u;
    GJUMP(c, st021::F_060994FE);
close0:
    RECORD_TO(c, 2);
    wr32(c->r[2] + TARGET_X, c->r[3]);
    c->r[3] = 0;
    c->r[2] = record(c);
    c->r[0] = TARGET_W;
    wr32(c->r[2] + c->r[0], c->r[3]);
    ON_RECORD(c, 3, game::F_060626F0, 0x06099518u);
    RECORD_TO(c, 2);
    c->r[0] = 1;
    goto store;

    // ---- State 1: once no scene runs and slots 8 to 31 are empty, scene 2 --------------------------
state1:
    c->r[2] = game::F_06062568;
    GCALL(c, game::F_06062568, 0x06099526u);
    if (!set_t(c, c->r[0] == 0)) goto common;
    c->r[2] = game::F_0606352A;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x06099536u);
    if (!set_t(c, c->r[0] == 0)) goto common;
    c->r[2] = 2;
    c->r[3] = PHASE;
    wr8(c->r[3], c->r[2]);
    ON_RECORD(c, 2, game::F_060621BC, 0x0609954Eu);
    ON_RECORD(c, 3, game::F_0606261A, 0x06099558u);
    RECORD_TO(c, 2);
    c->r[0] = 2;
    goto store;

    // ---- State 2: by the actors left in slots 8 to 31, scene 4 (none) or scene 3 (three or more with
    // the view at the right end) ---------------------------------------------------------------------
state2:
    c->r[2] = game::F_06062568;
    GCALL(c, game::F_06062568, 0x06099566u);
    if (!set_t(c, c->r[0] == 0)) goto common;
count2:
    c->r[2] = game::F_0606352A;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x06099576u);
    set_t(c, c->r[0] == 0);
    wr32(c->r[15] + WORK, c->r[0]);
    if (c->t) goto scene4;
    c->r[3] = 3;
    if (!set_t(c, (int32_t)c->r[0] >= (int32_t)c->r[3])) goto common;
    c->r[3] = 0xFFC00000u;  // 64.0 short of the right limit
    c->r[1] = game::CAMERA + cam::LIMIT_R;
    c->r[2] = rd32(c->r[1]) + c->r[3];
    c->r[1] = game::CAMERA + cam::EDGE_R;
    c->r[0] = rd32(c->r[1]);
    set_t(c, (int32_t)c->r[0] >= (int32_t)c->r[2]);
    GJUMP(c, st021::F_06099594);
scene3:
    if (!c->t) goto common;
    c->r[2] = PHASE;
    c->r[3] = 3;
    wr8(c->r[2], c->r[3]);
    ON_RECORD(c, 2, game::F_060621BC, 0x060995AAu);
    ON_RECORD(c, 3, game::F_0606261A, 0x060995B4u);
    RECORD_TO(c, 2);
    c->r[0] = 3;
    goto store;
scene4:
    c->r[2] = 4;
    c->r[3] = PHASE;
    wr8(c->r[3], c->r[2]);
    ON_RECORD(c, 2, game::F_060621BC, 0x060995CCu);
    ON_RECORD(c, 3, game::F_0606261A, 0x060995D6u);
    RECORD_TO(c, 2);
    c->r[3] = 112;
    wr32(c->r[2] + TIMER, c->r[3]);
    c->r[2] = record(c);
    c->r[0] = 4;
store:
    // The state store: R0 = the new state, R2 = the record.
    wr8(c->r[2] + STATE, c->r[0]);
    goto common;

    // ---- State 3: once no scene runs and slots 8 to 31 are empty, scene 5 (state 6 follows) --------
state3:
    c->r[2] = game::F_06062568;
    GCALL(c, game::F_06062568, 0x060995EEu);
    if (!set_t(c, c->r[0] == 0)) goto common;
    c->r[2] = game::F_0606352A;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x060995FEu);
    if (!set_t(c, c->r[0] == 0)) goto common;
    c->r[2] = 5;
    c->r[3] = PHASE;
    wr8(c->r[3], c->r[2]);
    ON_RECORD(c, 2, game::F_060621BC, 0x06099616u);
    ON_RECORD(c, 3, game::F_0606261A, 0x06099620u);
    RECORD_TO(c, 2);
    c->r[0] = 6;
    goto store;

    // ---- State 4: after scene 4, the actors of slots 0 to 11 kept within 256.0 of the camera target,
    // then the music faded out and paused once slot 7 is empty, then actors 12 and 13 readied -------
state4:
    c->r[1] = rds8(PHASE);
    if (!set_t(c, c->r[1] == 0)) goto common;
    c->r[3] = 0;
band_head:
    wr32(c->r[15] + WORK, c->r[3]);
    c->r[2] = 11;
    if (set_t(c, (int32_t)rd32(c->r[15] + WORK) > (int32_t)c->r[2])) goto band_done;
    c->r[1] = rd32(c->r[15] + WORK) << 2;
    c->r[0] = ACTORS;
    c->r[3] = rd32(c->r[0] + c->r[1]);
    c->r[0] = ACTOR;
    set_t(c, c->r[3] == 0);
    wr32(c->r[15] + c->r[0], c->r[3]);
    if (c->t) goto band_next;
    c->r[2] = 0x01000000u;
    c->r[0] = ACTOR;
    if (e != E_CLAMP) GJUMP(c, st021::F_06099670);
clamp:
    c->r[1] = rd32(c->r[15] + c->r[0]);
    c->r[3] = rd32(record(c) + TARGET_X) + c->r[2];
    if (set_t(c, (int32_t)rd32(c->r[1] + act::X) > (int32_t)c->r[3])) wr32(c->r[1] + act::X, c->r[3]);
    c->r[0] = ACTOR;
    c->r[1] = 0xFF000000u;
    c->r[2] = rd32(c->r[15] + c->r[0]);
    c->r[3] = rd32(record(c) + TARGET_X) + c->r[1];
    if (set_t(c, (int32_t)rd32(c->r[2] + act::X) < (int32_t)c->r[3])) wr32(c->r[2] + act::X, c->r[3]);
band_next:
    c->r[3] = rd32(c->r[15] + WORK) + 1;
    goto band_head;
band_done:
    c->r[1] = rds8(k0::STORY_PAUSE);
    if (!set_t(c, c->r[1] == 0)) goto common;
    c->r[2] = game::F_0606352A;
    c->r[4] = 7;
    c->r[5] = 7;
    GCALL(c, game::F_0606352A, 0x060996DAu);
    if (!set_t(c, c->r[0] == 0)) goto common;
    RECORD_TO(c, 2);
    c->r[3] = rd32(c->r[2] + TIMER);
    if (!set_t(c, c->r[3] == 0)) {
        c->r[3] = shar4(c, c->r[3]);
        wr32(c->r[15] + WORK, c->r[3]);
        c->r[4] = c->r[3];
        c->r[5] = c->r[3];
        c->r[2] = k0::F_060086D4;
        GCALL(c, k0::F_060086D4, 0x06099704u);
        RECORD_TO(c, 2);
        c->r[3] = rd32(c->r[2] + TIMER) - 1;
        wr32(c->r[2] + TIMER, c->r[3]);
        if (set_t(c, c->r[3] == 0)) {
            c->r[3] = k0::F_060089BA;
            GCALL(c, k0::F_060089BA, 0x0609971Cu);
        }
        goto common;
    }
    c->r[1] = rds8(k0::DIFFICULTY);
    if (!set_t(c, c->r[1] == 0)) wr8(k0::EVENT_MARK_F0, 1);
    side16(c, 12);
    c->r[4] = c->r[3];
    c->r[3] = game::F_06061C5E;
    GCALL(c, game::F_06061C5E, 0x0609976Eu);
    c->r[0] = ACTOR;
    GJUMP(c, st021::F_06099770);
ready12:
    c->r[4] = rd32(c->r[15] + c->r[0]);
    c->r[3] = game::F_06061B94;
    GCALL(c, game::F_06061B94, 0x06099778u);
    display_flag(c);
    attached_lives(c);
    side16(c, 13);
    c->r[4] = c->r[3];
    c->r[3] = game::F_06061C5E;
    GCALL(c, game::F_06061C5E, 0x060997E8u);
    c->r[0] = ACTOR;
    c->r[4] = rd32(c->r[15] + c->r[0]);
    c->r[3] = game::F_06061B94;
    GCALL(c, game::F_06061B94, 0x060997F2u);
    GJUMP(c, st021::F_060997F2);

    // ---- The music change: actor 13's display task and attached objects, new sub-tasks for slots 9
    // to 11, CD-DA track 5 started muted, state 5 -----------------------------------------------------
ready13:
    display_flag(c);
    attached_lives(c);
    c->r[3] = 9;
    wr32(c->r[15] + WORK, c->r[3]);
    goto slot_test;
slot_head:
    c->r[1] = rd32(c->r[15] + WORK);
    if (e != E_SLOTS) GJUMP(c, st021::F_06099866);
    slots:
    c->r[1] <<= 2;
    c->r[0] = k0::STORY_SUBTASKS;
    c->r[3] = rd32(c->r[0] + c->r[1]);
    c->r[0] = SUBTASK;
    set_t(c, c->r[3] == 0);
    wr32(c->r[15] + c->r[0], c->r[3]);
    if (c->t) goto slot_next;
    c->r[0] = SUBTASK;
    c->r[1] = rd32(c->r[15] + c->r[0]);
    c->r[0] = 8;
    wr16(c->r[1] + tsk::STATE, c->r[0]);
    c->r[3] = rd32(c->r[15] + WORK) << 2;
    c->r[0] = ACTORS;
    c->r[3] = rd32(c->r[0] + c->r[3]);
    c->r[0] = ACTOR;
    set_t(c, c->r[3] == 0);
    wr32(c->r[15] + c->r[0], c->r[3]);
    if (c->t) goto slot_next;
    c->r[0] = ACTOR;
    c->r[3] = 0;
    c->r[1] = rd32(c->r[15] + c->r[0]);
    c->r[0] = A_BYTE285;
    wr8(c->r[1] + c->r[0], c->r[3]);
    c->r[0] = ACTOR;
    c->r[3] = game::F_06061C5E;
    c->r[4] = rd32(c->r[15] + c->r[0]);
    c->r[5] = 8;
    GCALL(c, game::F_06061C5E, 0x060998A0u);
slot_next:
    c->r[2] = rd32(c->r[15] + WORK) + 1;
    wr32(c->r[15] + WORK, c->r[2]);
slot_test:
    c->r[3] = 11;
    c->r[1] = rd32(c->r[15] + WORK);
    if (!set_t(c, (int32_t)c->r[1] > (int32_t)c->r[3])) goto slot_head;
    c->r[3] = k0::F_060087F4;
    c->r[6] = 0xCE4;  // 3300 sectors in
    c->r[5] = 0x0F;
    c->r[4] = 5;
    GCALL(c, k0::F_060087F4, 0x060998B8u);
    c->r[3] = 1800;
    RECORD_TO(c, 2);
    wr32(c->r[2] + TIMER, c->r[3]);
    c->r[2] = record(c);
    c->r[0] = 5;
    goto store;

    // ---- State 5: the new track faded in over the first 100 frames; once no scene runs, scene 6 when
    // slots 8 to 15 are empty or the timer has counted down -------------------------------------------
state5:
    c->r[3] = 1700;
    RECORD_TO(c, 2);
    c->r[1] = rd32(c->r[2] + TIMER);
    if (set_t(c, (int32_t)c->r[1] > (int32_t)c->r[3])) {
        c->r[1] = 1800;
        c->r[0] = record(c);
        c->r[3] = c->r[1] - rd32(c->r[0] + TIMER);
        c->r[3] = shar4(c, c->r[3]);
        c->r[2] = k0::F_060086D4;
        c->r[5] = c->r[3];
        wr32(c->r[15] + WORK, c->r[3]);
        c->r[4] = c->r[3];
        GCALL(c, k0::F_060086D4, 0x060998F4u);
    }
    c->r[3] = game::F_06062568;
    GCALL(c, game::F_06062568, 0x060998FAu);
    if (!set_t(c, c->r[0] == 0)) goto common;
    c->r[2] = game::F_0606352A;
    c->r[5] = 15;
    c->r[4] = 8;
    GCALL(c, game::F_0606352A, 0x06099906u);
    if (!set_t(c, c->r[0] == 0)) {
        RECORD_TO(c, 3);
        c->r[2] = rd32(c->r[3] + TIMER) - 1;
        set_t(c, c->r[2] == 0);
        wr32(c->r[3] + TIMER, c->r[2]);
        if (!c->t) goto common;
    }
    c->r[0] = RECORD;
    c->r[1] = 6;
    c->r[2] = game::F_060621BC;
    c->r[3] = PHASE;
    wr8(c->r[3], c->r[1]);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x06099928u);
    ON_RECORD(c, 3, game::F_0606261A, 0x06099932u);
    RECORD_TO(c, 2);
    c->r[0] = 6;
    goto store;

    // ---- State 6: once a scene script has started scene 7, the fade-out count and state 7 ----------
state6:
    c->r[3] = PHASE;
    c->r[0] = rds8(c->r[3]);
    if (!set_t(c, c->r[0] == 7)) goto common;
    ON_RECORD(c, 3, game::F_060621BC, 0x0609997Eu);
    ON_RECORD(c, 3, game::F_0606261A, 0x06099988u);
    RECORD_TO(c, 2);
    c->r[0] = 0x70;
    wr8(c->r[2] + FADE, c->r[0]);
    RECORD_TO(c, 3);
    c->r[0] = 7;
    wr8(c->r[3] + STATE, c->r[0]);

    // ---- The per-frame scene part: scene 7's head ----------------------------------------------------
common:
    c->r[3] = PHASE;
    c->r[0] = rds8(c->r[3]);
    if (!set_t(c, c->r[0] == 7)) goto phase6;  // R0 = the phase byte, T = 0
    // The script steps of the fixed actors 0, 4, 5, 1, 2 and 3; each result is stored at the start of
    // the next step.
    for (int k = 0; k < 6; ++k) {
        const fixed_step &s = FIXED_STEPS[k];
        if (k != 0) result_to(c, FIXED_STEPS[k - 1].n);
        c->r[2] = st021::F_0609BA5E;
        c->r[6] = s.n;
        c->r[0] = RECORD;
        c->r[5] = record(c);
        if (s.n != 0) {
            c->r[3] = s.slot_word;
            c->r[4] = rd32(c->r[3]);
        } else {
            c->r[4] = 0;
        }
        GCALL(c, st021::F_0609BA5E, s.ret);
    }
    result_to(c, FIXED_STEPS[5].n);
    // By the load byte: 0 the fade, 1 the load poll, anything else the scene's steps.
    c->r[0] = RECORD;
    c->r[0] = rd32(c->r[15] + c->r[0]);
    c->r[0] = rds8(c->r[0] + LOAD);
    if (set_t(c, c->r[0] == 0)) goto fade;
    if (set_t(c, c->r[0] == 1)) goto wait_start;
    goto steps;  // R0 = the load byte, T = 0
fade:
    RECORD_TO(c, 3);
    c->r[0] = rds8(c->r[3] + FADE);
    if (!set_t(c, (int32_t)c->r[0] > 0)) goto load_start;
    c->r[0] = RECORD;
    c->r[3] = k0::F_060086D4;
    c->r[2] = record(c);
    c->r[0] = shar4(c, rds8(c->r[2] + FADE));
    c->r[5] = c->r[0];
    wr32(c->r[15] + WORK, c->r[0]);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_060086D4, 0x06099A3Eu);
    RECORD_TO(c, 2);
    c->r[0] = rds8(c->r[2] + FADE) - 1;
    wr8(c->r[2] + FADE, c->r[0]);
    GJUMP(c, st021::F_06099A48);

    // ---- Scene 7's character loads: at the fade's end the CD-DA pause, then one load per character
    // that no player has taken ---------------------------------------------------------------------
faded:
    c->r[0] = sx8(c->r[0]);
    if (!set_t(c, c->r[0] == 0)) goto steps;
    c->r[3] = k0::F_060089BA;
    GCALL(c, k0::F_060089BA, 0x06099A58u);
load_start:
    c->r[3] = 0xFFFFFFFFu;
    wr32(c->r[15] + WORK, c->r[3]);
    // Character k + 1 is bits 4k to 4k + 3 of the mask: a player's character leaves the selection.
    for (int p = 1; p <= 2; ++p) {
        c->r[0] = rds8(k0::STORY_PARTY + (uint32_t)p);
        if (!set_t(c, (int32_t)c->r[0] >= 0)) continue;
        c->r[1] = c->r[0] << 2;
        c->r[0] = 15;
        c->r[2] = k0::F_0601B944;
        GCALL(c, k0::F_0601B944, p == 1 ? 0x06099A6Eu : 0x06099A90u);
        c->r[0] = ~shar4(c, c->r[0]);
        c->r[3] = rd32(c->r[15] + WORK) & c->r[0];
        wr32(c->r[15] + WORK, c->r[3]);
    }
    c->r[6] = rd32(c->r[15] + WORK) & 0x00088888u;
    wr32(c->r[15] + WORK, c->r[6]);
    c->r[0] = RECORD;
    c->r[4] = record(c);
    c->r[8] = c->r[4] + FADE;
    c->r[5] = k0::SOUND_BUFFER;  // the load area in low work RAM
    c->r[3] = game::F_06062F68;
    GCALL(c, game::F_06062F68, 0x06099ABAu);
    wr8(c->r[8], c->r[0]);  // the loads started
    RECORD_TO(c, 2);
    c->r[3] = rd32(c->r[15] + WORK);
    wr32(c->r[2] + MASK, c->r[3]);
    c->r[0] = 1;
    wr8(c->r[2] + LOAD, c->r[0]);
    goto steps;
wait_start:
    // One pass of the poll over the started loads: index and pending flag from 0.
    c->r[3] = 0;
    wr32(c->r[15] + WORK, c->r[3]);
    wr32(c->r[15] + PENDING, c->r[3]);
    RECORD_TO(c, 3);
    GJUMP(c, st021::F_06099B48);

    // ---- The scene code past the head: scene 7's step dispatch, or the test for scene 6 -----------
steps:
    st021_phase7(c, P7_STEPS);
    return;
phase6:
    st021_phase6(c, P6_TEST);
}

#undef RECORD_TO
#undef ON_RECORD

// Event phase 7, the closing scene: the end of its character-data load (the poll of every no-wait read,
// the closes, the registration, CD-DA track 6) and its step machine: the party is sent off and
// completed, messages 22 to 29 by the next stage, the last commands and the end byte.
namespace {

// Command c for party members 1 to 5 (member 0, slot 0, is set by the caller where it takes part).
void party_command(uint32_t ev, uint32_t cmd) {
    for (uint32_t i = 1; i <= 5; ++i) set_cmd(ev, party_slot(i), cmd);
}

}  // namespace

namespace {

// Where phase 7 is entered at one of its rows.
enum : uint32_t {
    // 06099B48: phase 7's load poll, its loop test (frame +12 the file index, frame +8 the pending flag).
    P7_POLL = 0x06099B48u,
    // 06099BCA: phase 7's step dispatch at the branch on the step-7 test (R0 = the step, T = R0 == 7).
    P7_STEP7 = 0x06099BCAu,
};

}  // namespace

SH2_INNER(st021_phase7, 0x06099B48u, 0x06099BCAu)
void st021_phase7(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0;
    switch (at) {
    case P7_POLL: break;
    case P7_STEPS: goto steps;
    case P7_STEP7: goto step7_test;
    }
    // The loop test: every file is polled once per frame; an unfinished read sets the pending word.
    while ((int32_t)frame(c, F_WORK) < (int32_t)rds8(record(c) + FILES)) {
        ev = record(c);
        GCALL_ARGS(c, k0::F_060092C2, 0x06099B36u, rd32(ev + HANDLES + 4 * frame(c, F_WORK)), 0u);
        if (c->r[0] == 0) set_frame(c, F_PENDING, 1);
        set_frame(c, F_WORK, frame(c, F_WORK) + 1);
        c->r[3] = record(c);
    }
    if (frame(c, F_PENDING) != 0) goto steps;
    set_frame(c, F_WORK, 0);
    while ((int32_t)frame(c, F_WORK) < (int32_t)rds8(record(c) + FILES)) {
        GCALL_ARGS(c, k0::F_06009362, 0x06099B72u, rd32(record(c) + HANDLES + 4 * frame(c, F_WORK)));
        set_frame(c, F_WORK, frame(c, F_WORK) + 1);
    }
    ev = record(c);
    GCALL_ARGS(c, game::F_0606327A, 0x06099B92u, ev, rd32(ev + MASK));
    GCALL_ARGS(c, k0::F_06008714, 0x06099B9Au, 6u, 15u);
    wr8(record(c) + LOAD, 0xFF);

steps:
    ev = record(c);
    c->r[0] = rds8(ev + STEP);
    switch ((int32_t)c->r[0]) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099BF6u);
        if (c->r[0] != 0) break;
        ev = record(c);
        set_cmd(ev, 0, 7);
        party_command(ev, 7);
        set_step(ev, 1);
        break;
    case 1:
        if ((int32_t)rds8(ev + LOAD) >= 0) break;
        GCALL_ARGS(c, game::F_06062BC4, 0x06099C6Cu, rd32(EDGE_L) - 0x02000000u, 0x00600000u);
        ev = record(c);
        wr32(ev + HALF_GOAL, 0);
        set_step(ev, 2);
        break;
    case 2:
        if (at_goal(ev) && frame(c, 64) == 1) set_step(ev, 3);
        break;
    case 3:
        GCALL(c, game::F_060624B0, 0x06099CB4u);
        if (c->r[0] != 0) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099CC2u, 22u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CC8u, 23u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CCEu, 24u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CD4u, 25u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099CDAu, 26u);
        set_step(record(c), 4);
        break;
    case 4:
        GCALL(c, game::F_06064C34, 0x06099CECu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        GCALL_ARGS(c, game::F_06064BD6, 0x06099CFEu, 3u, 24u);
        set_step(record(c), 5);
        break;
    case 5:
        GCALL(c, game::F_06064C3E, 0x06099D10u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[4] = 0;
        switch ((int32_t)rds8(k0::STORY_NEXT)) {
        case 4: c->r[4] = 27; break;
        case 7:
            set_cmd(record(c), 2, 31);
            set_cmd(record(c), 1, 31);
            c->r[4] = 28;
            break;
        case 10: c->r[4] = 29; break;
        default: break;
        }
        if (c->r[4] != 0) GCALL(c, game::F_06064B84, 0x06099D50u);
        set_step(record(c), 7);
        break;
    default:
        c->t = c->r[0] == 7;
    step7_test:
        if (c->t) {
            GCALL(c, game::F_06064C34, 0x06099D9Eu);
            if ((c->r[0] & 0xFFFF) != 0) break;
            ev = record(c);
            set_cmd(ev, 0, 23);
            party_command(ev, 9);
            wr32(ev + TIMER, 160);
            set_step(ev, 8);
        } else if (c->r[0] == 8) {
            ev = record(c);
            if (!timer_done(ev)) break;
            if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E6, 1);
            wr8(k0::STORY_END, 0xFF);
            set_step(ev, 9);
        }
        break;
    }
    st021_phase6(c, P6_TEST);
}

// Event phase 6, the arrival of actor slot 8: the group in slots 9 to 13 is halted (each with a
// following effect task), an actor of kind 10 comes in right of the screen, the camera pans to it, the
// party is sent toward it with message 30, it gets command 18, and once it has gone the scene closes
// in phase 7 at step 5.
namespace {

constexpr uint32_t P6_HEAD_RETS[6] = {0x06099E6Eu, 0x06099E82u, 0x06099E96u,
                                      0x06099EA6u, 0x06099EB6u, 0x06099EC6u};

// The effect task that follows a halted actor (handler game_0607D306), in the order of the guest's stores.
void effect_fields(uint32_t t, uint32_t a) {
    wr16(t + act::COLOUR, 5216);
    wr32(t + act::X, rd32(a + act::X));
    wr32(t + act::HEIGHT, 0);
    wr32(t + act::DEPTH, rd32(a + act::DEPTH) - 1);
    wr8(t + act::FACING, rd8(a + act::FACING));
    wr16(t + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(t + act::SCALE, rd16(a + act::SCALE));
    wr16(t + 176, 0);
    wr8(t + act::BIT, rd8(a + act::BIT));
    wr8(t + act::SAVED_SIDE, 0);
    wr32(t + obj::PARENT, a);
    wr16(t + act::MODE_TIMER, 48);
}

}  // namespace

namespace {

// Where phase 6 is entered at one of its rows.
enum : uint32_t {
    // 06099EC8: phase 6's head at its seventh command step (actor slot 8).
    P6_SLOT8 = 0x06099EC8u,
};

}  // namespace

SH2_INNER(st021_phase6, 0x06099EC8u)
void st021_phase6(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, x = 0;
    if (at == P6_SLOT8) goto slot8;
    if (rds8(PHASE) != 6) goto next;
    EV_PARTY_STEPS(c, P6_HEAD_RETS);
slot8:
    EV_SLOT_STEP(c, 8u, 255u, 0x06099ED4u, 40u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099F36u);
        if (c->r[0] != 0) break;
        wr32(LIMIT_L, 0);
        wr32(LIMIT_R, 0x70000000u);
        if (actor_in(12) == 0 && actor_in(13) == 0 && rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E9, 1);
        wr32(record(c) + TIMER, 16);
        for (set_frame(c, F_WORK, 9); (int32_t)frame(c, F_WORK) <= 13;
             set_frame(c, F_WORK, frame(c, F_WORK) + 1)) {
            a = actor_in(frame(c, F_WORK));
            if (a == 0) continue;
            set_frame(c, F_ACTOR, a);
            wr16(a + act::POINTS, 0xFFFF);
            wr8(a + act::REACTION, 22);
            wr8(a + act::BOX_MASK, 0xFF);
            GCALL_ARGS(c, game::F_0606AA00, 0x06099FD4u, a);
            GCALL_ARGS(c, k0::F_060094F4, 0x06099FDCu, 320u);
            c->r[6] = c->r[0];
            GCALL_ARGS(c, k0::F_06009478, 0x06099FE8u, 176u, 528u, c->r[6], game::F_0607D306);
            set_frame(c, F_TASK, c->r[0]);
            if (c->r[0] == 0) continue;
            effect_fields(c->r[0], frame(c, F_ACTOR));
            wr32(record(c) + TIMER, 96);
        }
        set_step(record(c), 1);
        break;
    case 1:
        if (!timer_done(ev)) break;
        spawn_request(1, 0);
        x = rd32(EDGE_R) + 0x00C00000u;
        GCALL_ARGS(c, game::F_060620F6, 0x0609A110u, 10u, 8u, x, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        a = c->r[0];
        // Without a new actor the goal is set from the X it was to have.
        if (a != 0) {
            wr8(a + act::ACTION, 1);
            wr8(a + act::FACING, 1);
            x = rd32(a + act::X);
        }
        wr32(record(c) + GOAL, x - 0x00300000u);
        set_step(record(c), 2);
        break;
    case 2:
        if (!at_goal(ev)) break;
        a = actor_in(8);
        set_frame(c, F_ACTOR, a);
        x = rd32(a + act::X);
        for (uint32_t s : {2u, 1u, 0u}) set_param(ev, s, x);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 2);
        wr32(ev + HALF_GOAL, 0);
        GCALL_ARGS(c, game::F_06064B84, 0x0609A1A4u, 30u);
        set_step(record(c), 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x0609A1B2u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_cmd(ev, 8, 18);
        set_step(ev, 4);
        break;
    case 4:
        if ((int32_t)frame(c, 40) >= 0) break;
        wr8(PHASE, 7);
        set_step(ev, 5);
        break;
    default: break;
    }
next:
    st021_phase5(c, P5_TEST);
}

// Event phase 5, the arrival of actor slot 7: an actor of kind 14 comes in right of the screen, the
// party is sent toward it and the camera pans to it, message 21, command 22 for it, and once it has
// gone and 64 more frames have passed the camera goal comes back and the scene closes in phase 7 at
// step 5.
namespace {

constexpr uint32_t P5_HEAD_RETS[6] = {0x0609A220u, 0x0609A234u, 0x0609A248u,
                                      0x0609A258u, 0x0609A268u, 0x0609A278u};

}  // namespace

namespace {

// Where phase 5 is entered at one of its rows.
enum : uint32_t {
    // 0609A488: phase 5's step 3 after its dispatch, R2 = slot 7's command-step result of this frame.
    P5_COUNTDOWN = 0x0609A488u,
};

}  // namespace

SH2_INNER(st021_phase5, 0x0609A488u)
void st021_phase5(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, x = 0;
    if (at == P5_COUNTDOWN) goto countdown;
    if (rds8(PHASE) != 5) goto next;
    EV_PARTY_STEPS(c, P5_HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609A286u, 44u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609A2DAu);
        if (c->r[0] != 0) break;
        spawn_request(1, 0);
        x = rd32(EDGE_R) + 0x01000000u;
        GCALL_ARGS(c, game::F_060620F6, 0x0609A304u, 14u, 7u, x, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        a = c->r[0];
        // Without a new actor the party and the camera go to the X it was to have.
        if (a != 0) {
            wr8(a + act::FACING, 1);
            x = rd32(a + act::X);
        }
        ev = record(c);
        for (int i = 5; i >= 0; --i) set_param(ev, party_slot((uint32_t)i), x);
        for (int i = 5; i >= 0; --i) set_cmd(ev, party_slot((uint32_t)i), 2);
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        wr32(LIMIT_R, rd32(EDGE_R) + 0x02800000u);
        wr32(ev + GOAL, x - 0x00400000u);
        set_step(ev, 1);
        break;
    case 1:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609A402u, 21u);
        set_step(record(c), 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609A45Au);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_param(ev, 7, 0);
        set_cmd(ev, 7, 22);
        wr32(ev + TIMER, 64);
        set_step(ev, 3);
        break;
    case 3:
        c->r[2] = frame(c, 44);
    countdown:
        // Counts only in frames in which slot 7 is empty (its command step gave a negative result).
        if ((int32_t)c->r[2] >= 0) break;
        ev = record(c);
        if (!timer_done(ev)) break;
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        set_step(ev, 4);
        break;
    case 4:
        if (!at_goal(ev)) break;
        wr8(PHASE, 7);
        set_step(ev, 5);
        break;
    default: break;
    }
next:
    st021_phase4(c, P4_TEST);
}

// Event phase 4, the group: the music fades out, a group of six actors is set up around the camera
// goal with fixed scroll limits and CD-DA track 4, the actors of slots 12 and 13 are brought forward in
// turn, the group gets its next commands while the camera goes back, and when every fixed party actor
// is idle and the slot-7 actor stands the phase hands the actors back (phase byte 0).
namespace {

constexpr uint32_t P4_HEAD_RETS[6] = {0x0609A4EEu, 0x0609A502u, 0x0609A516u,
                                      0x0609A526u, 0x0609A536u, 0x0609A546u};

// The two actors of slots 12 and 13: no link, on no side.
void loose_actor(uint32_t a) {
    wr32(a + 12, 0);
    wr8(a + act::SIDE, 0xFF);
    wr8(a + act::SAVED_SIDE, 0xFF);
}

}  // namespace

namespace {

// Where phase 4 is entered at one of its rows.
enum : uint32_t {
    // 0609A860: the end of phase 4's step 2, R0 = 92 (the frame word of the slot-13 actor), R1 = -128.0,
    // R3 = the record.
    P4_STEP2_END = 0x0609A860u,
};

}  // namespace

SH2_INNER(st021_phase4, 0x0609A860u)
void st021_phase4(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, level = 0;
    if (at == P4_STEP2_END) goto step2_end;
    if (rds8(PHASE) != 4) goto next;
    EV_PARTY_STEPS(c, P4_HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609A554u, 36u);
    EV_SLOT_STEP(c, 9u, 255u, 0x0609A562u, 32u);
    EV_SLOT_STEP(c, 10u, 255u, 0x0609A570u, 28u);
    EV_SLOT_STEP(c, 11u, 255u, 0x0609A57Eu, 24u);
    EV_SLOT_STEP(c, 12u, 255u, 0x0609A58Cu, 20u);
    EV_SLOT_STEP(c, 13u, 255u, 0x0609A59Au, 16u);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        if ((int32_t)rd32(ev + TIMER) > 0) {
            level = shar(rd32(ev + TIMER), 4);
            set_frame(c, F_WORK, level);
            GCALL_ARGS(c, k0::F_060086D4, 0x0609A612u, level, level);
            if (!timer_done(record(c))) break;
            GCALL(c, k0::F_060089BA, 0x0609A62Au);
        }
        GCALL(c, game::F_060624B0, 0x0609A630u);
        if (c->r[0] != 0) break;
        wr8(REQ_FLAGS, 0);
        wr8(REQ_LEVEL, 15);
        wr16(REQ_SUBTASK, 12);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A65Eu, 30u, 7u, rd32(record(c) + GOAL) + 0x02000000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) wr8(c->r[0] + act::FACING, 1);
        wr8(REQ_LEVEL, 5);
        wr16(REQ_SUBTASK, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A68Cu, 15u, 9u, rd32(record(c) + GOAL) + 0x01500000u,
                   0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6A0u, 15u, 10u, rd32(record(c) + GOAL) + 0x01800000u, 0u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6B4u, 15u, 11u, rd32(record(c) + GOAL) + 0x01800000u,
                   0x00C00000u);
        wr8(REQ_LEVEL, 10);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A6D4u, 23u, 12u, rd32(record(c) + GOAL) - 0x01500000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) loose_actor(c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609A704u, 23u, 13u, rd32(record(c) + GOAL) + 0x01500000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) {
            loose_actor(c->r[0]);
            wr8(c->r[0] + act::FACING, 1);
        }
        ev = record(c);
        for (uint32_t s : {11u, 10u, 9u, 7u}) set_cmd(ev, s, 5);
        if ((int32_t)rd32(ev + GOAL) < 0x01800000) wr32(ev + GOAL, 0x01800000u);
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        wr32(ev + HALF_GOAL, 0);
        wr32(LIMIT_L, rd32(ev + GOAL) - 0x01800000u);
        wr32(LIMIT_R, rd32(ev + GOAL) + 0x01800000u);
        GCALL_ARGS(c, k0::F_06008714, 0x0609A7D2u, 4u, 15u);
        set_step(record(c), 1);
        break;
    case 1:
        set_param(ev, 12, 0);
        set_cmd(ev, 12, 24);
        a = actor_in(12);
        set_frame(c, F_ACTOR, a);
        // An empty slot 12 leaves the camera goal as it is.
        if (a != 0) wr32(ev + GOAL, rd32(a + act::X) + 0x00800000u);
        set_step(ev, 2);
        break;
    case 2:
        if (frame(c, 20) != 1) break;
        set_param(ev, 13, 0);
        set_cmd(ev, 13, 24);
        set_frame(c, F_ACTOR, actor_in(13));
        for (uint32_t s : {11u, 10u, 9u, 7u}) set_cmd(ev, s, 27);
        c->r[0] = F_ACTOR;
        c->r[1] = 0xFF800000u;
        c->r[3] = ev;
    step2_end:
        // The goal 128.0 left of the slot-13 actor (left alone when the slot is empty).
        a = rd32(c->r[15] + c->r[0]);
        if (a != 0) wr32(c->r[3] + GOAL, rd32(a + act::X) + c->r[1]);
        set_step(c->r[3], 3);
        break;
    case 3:
        if (frame(c, 16) != 1) break;
        set_cmd(ev, 9, 28);
        for (uint32_t s : {11u, 10u, 7u}) set_cmd(ev, s, 1);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 30);
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        wr32(ev + TIMER, 48);
        set_step(ev, 4);
        break;
    case 4:
        if (!at_goal(ev) || !timer_done(ev)) break;
        set_cmd(ev, 7, 29);
        wr32(ev + TIMER, 8);
        set_step(ev, 5);
        break;
    case 5:
        GCALL(c, game::F_060624B0, 0x0609A948u);
        if (c->r[0] != 0) break;
        a = actor_in(7);
        set_frame(c, F_ACTOR, a);
        if (a == 0 || rd8(a + act::ACTION) != STANDING || !timer_done(record(c))) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609A97Eu, record(c));
        GCALL_ARGS(c, game::F_06061B94, 0x0609A988u, frame(c, F_ACTOR));
        set_frame(c, F_DISPLAY, c->r[0]);
        if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFD);
        a = frame(c, F_ACTOR);
        wr8(a + act::CAMERA_MARK, 1);
        wr8(a + act::LIMITS, 0);
        ev = record(c);
        wr32(ev + TIMER, 112);
        set_step(ev, 6);
        break;
    default: break;
    }
next:
    st021_phase3(c, P3_TEST);
}

// Event phase 3, the passing group: the camera goal moves past the widened right scroll limit, where
// the actors of slots 7 and 8 and a group of three (slots 12 to 14) are created; messages 16 to 20, the
// slot-8 actor leaves, the group is sent to the left scroll limit while the camera comes back, and when
// the slot-7 actor has gone too the phase ends (phase byte 0).
namespace {

constexpr uint32_t P3_HEAD_RETS[6] = {0x0609A9D4u, 0x0609A9E8u, 0x0609A9FCu,
                                      0x0609AA0Cu, 0x0609AA1Cu, 0x0609AA2Cu};

}  // namespace

namespace {

// Where phase 3 is entered at one of its rows.
enum : uint32_t {
    // 0609AC00: phase 3's last spawn (slot 14): R2 = the spawner, R3 = -96.0, R5 = 14, R6 = the camera
    // goal, R7 = 192.0.
    P3_LAST_SPAWN = 0x0609AC00u,
    // 0609AC66: phase 3's step 1 on its camera test, T = the camera at its goal.
    P3_MESSAGES = 0x0609AC66u,
    // 0609AD0C: phase 3's step 4 once the queue is empty, R1 = R2 = R3 = the record, R8 = slot 14's
    // command byte offset.
    P3_SEND_GROUP = 0x0609AD0Cu,
    // 0609AD60: phase 3's step store, R0 = the next step, R3 = the record.
    P3_STORE_STEP = 0x0609AD60u,
};

}  // namespace

SH2_INNER(st021_phase3, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st021_phase3(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, g = 0;
    switch (at) {
    case P3_TEST: break;
    case P3_LAST_SPAWN: goto last_spawn;
    case P3_MESSAGES: goto messages;
    case P3_SEND_GROUP: goto send_group;
    case P3_STORE_STEP: goto store_step;
    }
    if (rds8(PHASE) != 3) goto next;
    EV_PARTY_STEPS(c, P3_HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609AA3Au, 44u);
    EV_SLOT_STEP(c, 8u, 255u, 0x0609AA48u, 40u);
    EV_SLOT_STEP_DROP(c, 12u, 255u, 0x0609AA56u);
    EV_SLOT_STEP_DROP(c, 13u, 255u, 0x0609AA62u);
    EV_SLOT_STEP_DROP(c, 14u, 255u, 0x0609AA6Eu);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609AAECu);
        if (c->r[0] != 0) break;
        ev = record(c);
        g = rd32(ev + GOAL);
        for (uint32_t s : {2u, 1u, 0u}) set_param(ev, s, g);
        wr32(ev + SAVED_GOAL, g);
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 8);
        wr32(ev + GOAL, rd32(LIMIT_R) + 0x02000000u);
        wr32(ev + HALF_GOAL, 0);
        wr32(LIMIT_R, rd32(LIMIT_R) + 0x03000000u);
        spawn_request(1, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AB76u, 14u, 7u, rd32(record(c) + GOAL) - 0x00200000u,
                   0x00600000u);
        set_frame(c, F_ACTOR2, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AB90u, 10u, 8u, rd32(record(c) + GOAL) + 0x00800000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) {
            wr8(c->r[0] + act::ACTION, 1);
            wr8(c->r[0] + act::FACING, 1);
        }
        wr8(REQ_LEVEL, 5);
        wr16(REQ_SUBTASK, 8);
        GCALL_ARGS(c, game::F_060620F6, 0x0609ABC6u, 15u, 12u, rd32(record(c) + GOAL) - 0x00800000u,
                   0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609ABD2u, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609ABE6u, 15u, 13u, rd32(record(c) + GOAL) - 0x00600000u, 0u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609ABF2u, c->r[0]);
        c->r[2] = game::F_060620F6;
        c->r[3] = 0xFFA00000u;
        c->r[5] = 14;
        c->r[6] = rd32(record(c) + GOAL);
        c->r[7] = 0x00C00000u;
    last_spawn:
        c->r[6] += c->r[3];
        c->r[4] = 15;
        GCALL(c, c->r[2], 0x0609AC06u);
        set_frame(c, F_ACTOR, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, 0x0609AC12u, c->r[0]);
        set_step(record(c), 1);
        break;
    case 1:
        c->t = at_goal(ev);
    messages:
        if (!c->t) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC72u, 16u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC78u, 17u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC7Eu, 18u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AC84u, 19u);
        set_step(record(c), 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609AC92u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[3] = record(c);
        set_cmd(c->r[3], 8, 18);
        c->r[0] = 3;
        goto store_step;
    case 3:
        if ((int32_t)frame(c, 40) >= 0) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609ACBAu, 20u);
        c->r[3] = record(c);
        set_param(c->r[3], 7, rd32(LIMIT_L));
        set_cmd(c->r[3], 7, 21);
        c->r[0] = 4;
        goto store_step;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609ACDEu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        c->r[1] = c->r[2] = c->r[3] = record(c);
        c->r[8] = CMD + 14;
    send_group:
        for (uint32_t s : {14u, 13u, 12u}) set_param(c->r[3], s, rd32(LIMIT_L));
        wr8(c->r[3] + c->r[8], 2);
        set_cmd(c->r[3], 13, 2);
        set_cmd(c->r[3], 12, 2);
        wr32(c->r[3] + GOAL, rd32(c->r[3] + SAVED_GOAL));
        set_step(c->r[3], 5);
        break;
    case 5:
        if (!at_goal(ev)) break;
        set_param(ev, 7, 1);
        set_cmd(ev, 7, 32);
        c->r[0] = 6;
        c->r[3] = ev;
        goto store_step;
    case 6:
        if ((int32_t)frame(c, 44) >= 0) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609AD92u, record(c));
        c->r[3] = record(c);
        c->r[0] = 7;
    store_step:
        // The one store of the next step that steps 2, 3, 5 and 6 share.
        wr8(c->r[3] + STEP, c->r[0]);
        break;
    default: break;
    }
next:
    st021_phase2(c, P2_TEST);
}

// Event phase 2: an actor of kind 14 comes in right of the screen in slot 7 and three of kind 20 in
// slots 16 to 18, messages 8 to 10; when slot 7 is empty again the camera comes back, party members 1
// and 2 get their last command and the phase ends (phase byte 0).
namespace {

constexpr uint32_t P2_HEAD_RETS[6] = {0x0609ADB0u, 0x0609ADC2u, 0x0609ADD4u,
                                      0x0609ADE2u, 0x0609ADF0u, 0x0609ADFEu};

// The queue head's low 16 bits, sign-extended.
int32_t head_message(const sh2_ctx *c) {
    return (int32_t)sx16(c->r[0]);
}

}  // namespace

namespace {

// Where phase 2 is entered at one of its rows.
enum : uint32_t {
    // 0609B03E: phase 2's step 4 (a target of the step dispatch).
    P2_STEP4 = 0x0609B03Eu,
    // 0609B0E4: the tail of phase 2's step 6 (timer 16, step 7), R0 = 96 (the record's frame word).
    P2_STEP6_END = 0x0609B0E4u,
};

}  // namespace

SH2_INNER(st021_phase2, 0x0609B03Eu, 0x0609B0E4u)
void st021_phase2(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0;
    switch (at) {
    case P2_TEST: break;
    case P2_STEP4: goto step4;
    case P2_STEP6_END: goto step6_end;
    }
    if (rds8(PHASE) != 2) goto next;
    EV_PARTY_STEPS(c, P2_HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609AE0Au, 44u);
    EV_SLOT_STEP_DROP(c, 16u, 255u, 0x0609AE16u);
    EV_SLOT_STEP_DROP(c, 17u, 255u, 0x0609AE20u);
    EV_SLOT_STEP_DROP(c, 18u, 255u, 0x0609AE2Au);
    ev = record(c);
    switch ((int32_t)rds8(ev + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609AE96u);
        if (c->r[0] != 0) break;
        wr32(LIMIT_R, rd32(EDGE_R) + 0x03800000u);
        spawn_request(1, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AECEu, 14u, 7u, rd32(EDGE_R) + 0x01000000u, 0x00600000u);
        set_frame(c, F_ACTOR, c->r[0]);
        // The new actor is used without a test, as the guest does.
        a = frame(c, F_ACTOR);
        wr8(a + act::FACING, 1);
        ev = record(c);
        for (uint32_t s : {0u, 1u, 2u}) set_param(ev, s, rd32(ev + GOAL));
        wr32(ev + SAVED_GOAL, rd32(ev + GOAL));
        for (uint32_t s : {2u, 1u, 0u}) set_cmd(ev, s, 8);
        wr32(ev + GOAL, (uint32_t)((int32_t)(rd32(a + act::X) + 0x00800000u + rd32(ev + GOAL)) / 2));
        set_step(ev, 2);
        break;
    case 2:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF62u, 8u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF68u, 9u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609AF6Eu, 10u);
        spawn_request(3, 0x1009);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AF8Cu, 20u, 16u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AF98u, 20u, 17u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609AFA4u, 20u, 18u, 0u, 0x00600000u);
        ev = record(c);
        for (uint32_t s : {18u, 17u, 16u}) set_cmd(ev, s, 4);
        wr32(ev + TIMER, 0);
        set_step(ev, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x0609B00Au);
        if (head_message(c) == 8) break;
        ev = record(c);
        set_param(ev, 16, 1);
        set_cmd(ev, 16, 14);
        set_cmd(ev, 7, 16);
        set_step(ev, 4);
        break;
    case 4:
    step4:
        GCALL(c, game::F_06064C34, 0x0609B044u);
        if (head_message(c) == 9) break;
        a = actor_in(16);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        ev = record(c);
        set_param(ev, 17, 8);
        set_param(ev, 18, 64);
        set_cmd(ev, 18, 14);
        set_cmd(ev, 17, 14);
        wr32(ev + TIMER, 128);
        set_step(ev, 5);
        break;
    case 5:
        if (!timer_done(ev)) break;
        GCALL_ARGS(c, game::F_06064BAA, 0x0609B0B4u, 0u);
        ev = record(c);
        set_param(ev, 7, 0);
        set_cmd(ev, 7, 17);
        set_step(ev, 6);
        break;
    case 6:
        if ((int32_t)frame(c, 44) >= 0) break;
        wr32(ev + GOAL, rd32(ev + SAVED_GOAL));
        c->r[0] = F_RECORD;
    step6_end:
        ev = rd32(c->r[15] + c->r[0]);
        wr32(ev + TIMER, 16);
        set_step(ev, 7);
        break;
    case 7:
        GCALL(c, game::F_060624B0, 0x0609B0FCu);
        if (c->r[0] != 0) break;
        ev = record(c);
        if (!at_goal(ev) || !timer_done(ev)) break;
        set_cmd(ev, 2, 20);
        set_cmd(ev, 1, 20);
        set_step(ev, 8);
        break;
    case 8:
        GCALL(c, game::F_06064C34, 0x0609B15Au);
        if ((c->r[0] & 0xFFFF) != 0) break;
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609B170u, record(c));
        set_step(record(c), 9);
        break;
    default: break;
    }
next:
    st021_phase1(c, P1_TEST);
}

// Event phase 1, the opening: the party is placed, messages 1 to 7 at fixed points, actors of kind 14
// (slot 7) and 15 (slots 9 to 11), the camera to slot 9's actor and back to party member 1, the next
// commands; then the music fades out, the data of actor kinds 10, 30, 20 and 23 streams into low work
// RAM, is registered with its palettes and kind parameters, and the phase ends. Then the routine's
// common exit.
namespace {

constexpr uint32_t P1_HEAD_RETS[6] = {0x0609B18Eu, 0x0609B1A0u, 0x0609B1B2u,
                                      0x0609B1C0u, 0x0609B1CEu, 0x0609B1DCu};

// The step code offsets from PHASE1_BASE, by step, as the image's table holds them.
constexpr int16_t STEP_OFFSETS[14] = {62, 160, 228, 294, 430, 474, 696, 738, 830, 880, 918, 1086, 1470, 2050};

// The name pointers of the four streamed files (GAME.BIN's name tables: kind 10's first variant, then
// the files of kinds 30, 20 and 23).
constexpr uint32_t NAME1 = game::VARIANT_NAMES + 4 * 20, NAME2 = game::KIND_NAMES + 4 * 30;
constexpr uint32_t NAME3 = game::KIND_NAMES + 4 * 20, NAME4 = game::KIND_NAMES + 4 * 23;
// The kind entries' directory slots, halfwords +2, +6 and +10 of the 14-byte entries.
constexpr uint32_t kind_slot(uint32_t kind, uint32_t n) {
    return game::KINDS + 14 * kind + 2 + 4 * n;
}
// The fourth address (+12) of resource directory entry n: the palettes.
constexpr uint32_t dir_colours(uint32_t n) {
    return game::RES_DIR + 16 * n + 12;
}
constexpr uint32_t LOAD_AREA = 0x00258000u;  // low work RAM

// File n starts where file n - 1 ends: that file's size, then its load address + the size.
void next_load_at(uint32_t ev, uint32_t n, uint32_t size) {
    wr32(ev + LOAD_AT + 4 * n, size);
    wr32(ev + LOAD_AT + 4 * n, rd32(ev + LOAD_AT + 4 * (n - 1)) + rd32(ev + LOAD_AT + 4 * n));
}

uint32_t palette_at(const sh2_ctx *c) {
    return rds16(c->r[15] + F_PALETTE);
}
void set_palette_at(const sh2_ctx *c, uint32_t p) {
    wr16(c->r[15] + F_PALETTE, p);
}

}  // namespace

// Step 11's open and no-wait read of file n: R4 = the address of its name pointer, R8 = its handle's
// offset in the record; the read goes to the file's load address.
#define EV_OPEN_READ(c, ret_open, ret_read, n)                                                               \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_0600920C, (ret_open), rd32((c)->r[4]));                                        \
        wr32(record(c) + (c)->r[8], (c)->r[0]);                                                              \
        GCALL_ARGS((c), k0::F_06009262, (ret_read), (c)->r[0], rd32(record(c) + LOAD_AT + 4 * (n)), 0u);     \
    } while (0)

namespace {

// Where phase 1 is entered at one of its rows.
enum : uint32_t {
    // 0609B480: phase 1 step 5, the delay slot of the slot-7 spawn (R4 = 14) and on, R0 = the actor.
    P1_SPAWN7_SLOT = 0x0609B480u,
    // 0609B48E: phase 1 step 5 after the slot-7 spawn: R0 = the actor, R1 = its frame word, R2 = the
    // spawn request's level byte, R5 = 9, R6 = 0, R7 = 96.0.
    P1_SPAWN7_DONE = 0x0609B48Eu,
    // 0609B4C0: phase 1 step 5's last commands: R3 = the record, R8 = 4, R9 = slot 11's command offset.
    P1_STEP5_END = 0x0609B4C0u,
    // 0609B4F2: phase 1 step 6 after its queue test: the camera goal to slot 9's actor.
    P1_STEP6_GOAL = 0x0609B4F2u,
    // 0609B526: phase 1 step 7 after its camera test: R2 = 15 (the command), R3 = the record.
    P1_STEP7_CMD = 0x0609B526u,
    // 0609B5C0: phase 1 step 10.
    P1_STEP10 = 0x0609B5C0u,
    // 0609B604: phase 1 step 10's party commands: R0 and R2 = the command bytes of party members 5 and 4,
    // R1 = party member 1's slot.
    P1_STEP10_PARTY = 0x0609B604u,
    // 0609B63A: phase 1 step 10's end: the fade counter R0 (112) into the record R3, step 11.
    P1_STEP10_END = 0x0609B63Au,
    // 0609B6A8: phase 1 step 11 on the idle test's result R0, then the four reads.
    P1_LOAD_TEST = 0x0609B6A8u,
    // 0609B704, 0609B744, 0609B782: phase 1 step 11, the open and read of file 2, 3 and 4 (R4 = the address
    // of its name pointer, R8 = its handle's offset in the record).
    P1_OPEN2 = 0x0609B704u,
    P1_OPEN3 = 0x0609B744u,
    P1_OPEN4 = 0x0609B782u,
    // 0609B80E: phase 1 step 12 on the second poll, T = 1 when that read is still running.
    P1_POLL2 = 0x0609B80Eu,
    // 0609B854: phase 1 step 12, the close of file 2 (R4 = the record, R0 = its handle's offset, R3 = the
    // close routine).
    P1_CLOSE2 = 0x0609B854u,
    // 0609B858: phase 1 step 12, the close of file 3.
    P1_CLOSE3 = 0x0609B858u,
    // 0609B866: phase 1 step 12, the close of file 4 (R3 = the close routine), track 5.
    P1_CLOSE4 = 0x0609B866u,
    // 0609B884, 0609B898, 0609B8B6, 0609B8CA: phase 1 step 12, the registration of files 1 to 4 (R3 = the
    // registration routine; the directory slots in R5 to R7 as far as loaded).
    P1_REGISTER1 = 0x0609B884u,
    P1_REGISTER2 = 0x0609B898u,
    P1_REGISTER3 = 0x0609B8B6u,
    P1_REGISTER4 = 0x0609B8CAu,
    // 0609B8E8, 0609B8FE: kind 10's two palettes (R5 = the first colour, R6 = 15; the second with R2 = the
    // palette routine and R4 = its directory entry).
    P1_PALETTE10A = 0x0609B8E8u,
    P1_PALETTE10B = 0x0609B8FEu,
    // 0609B91A: kind 30's palette, R0 = P, R5 = 1024, R6 = 15.
    P1_PALETTE30 = 0x0609B91Au,
    // 0609B998: kind 30's parameters, then kinds 20 and 23.
    P1_KIND30 = 0x0609B998u,
    // 0609B9A4, 0609B9DC: the delay slots of the parameter calls of kinds 30 and 20, then what follows.
    P1_KIND30_SLOT = 0x0609B9A4u,
    P1_KIND20_SLOT = 0x0609B9DCu,
    // 0609BA12: kind 23's parameters, R0 = P, R3 = the parameter routine, R6 = P, R7 = 0.
    P1_KIND23 = 0x0609BA12u,
};

}  // namespace

SH2_INNER(st021_phase1, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B5C0u,
          0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B80Eu,
          0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu,
          0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u)
void st021_phase1(sh2_ctx *c, uint32_t at) {
    uint32_t ev = 0, a = 0, level = 0;
    int k = 0;
    switch (at) {
    case P1_TEST: break;
    case P1_SPAWN7_SLOT: goto spawn7_slot;
    case P1_SPAWN7_DONE: goto spawn7_done;
    case P1_STEP5_END: goto step5_end;
    case P1_STEP6_GOAL: goto step6_goal;
    case P1_STEP7_CMD: goto step7_cmd;
    case P1_STEP10: goto step10;
    case P1_STEP10_PARTY: goto step10_party;
    case P1_STEP10_END: goto step10_end;
    case P1_LOAD_TEST: goto load_test;
    case P1_OPEN2: goto open2;
    case P1_OPEN3: goto open3;
    case P1_OPEN4: goto open4;
    case P1_POLL2: goto poll2;
    case P1_CLOSE2: goto close2;
    case P1_CLOSE3: goto close3;
    case P1_CLOSE4: goto close4;
    case P1_REGISTER1: goto register1;
    case P1_REGISTER2: goto register2;
    case P1_REGISTER3: goto register3;
    case P1_REGISTER4: goto register4;
    case P1_PALETTE10A: goto palette10a;
    case P1_PALETTE10B: goto palette10b;
    case P1_PALETTE30: goto palette30;
    case P1_KIND30: goto kind30;
    case P1_KIND30_SLOT: goto kind30_slot;
    case P1_KIND20_SLOT: goto kind20_slot;
    case P1_KIND23: goto kind23;
    }
    if (rds8(PHASE) != 1) goto out;
    EV_PARTY_STEPS(c, P1_HEAD_RETS);
    EV_SLOT_STEP(c, 7u, 255u, 0x0609B1E8u, 44u);
    EV_SLOT_STEP(c, 9u, 255u, 0x0609B1F4u, 32u);
    EV_SLOT_STEP(c, 10u, 255u, 0x0609B200u, 28u);
    EV_SLOT_STEP(c, 11u, 255u, 0x0609B20Cu, 24u);

    // The step dispatch: a table of code offsets in the image, 14 steps; anything else does nothing.
    c->r[0] = rds8(record(c) + STEP);
    if (c->r[0] >= 14) goto out;
    c->r[0] = rds16(st021::PHASE1_STEPS + 2 * c->r[0]);
    for (k = 0; k < 14 && STEP_OFFSETS[k] != (int16_t)c->r[0]; ++k) {}
    if (k == 14) GJUMP(c, st021::PHASE1_BASE + c->r[0]);
    ev = record(c);
    switch (k) {
    case 0:
        GCALL_ARGS(c, game::F_06062BC4, 0x0609B270u, 0u, 0u);
        ev = record(c);
        for (int i = 5; i >= 0; --i) set_cmd(ev, party_slot((uint32_t)i), 4);
        wr32(ev + TIMER, 64);
        set_step(ev, 1);
        break;
    case 1:
        // Counts only while the display effect's first colour ramp is not running.
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0 || !timer_done(ev)) break;
        set_cmd(ev, party_slot(1), 9);
        wr32(ev + TIMER, 48);
        set_step(ev, 2);
        break;
    case 2:
        if (!timer_done(ev)) break;
        set_cmd(ev, 0, 10);
        set_param(ev, 0, 8);
        set_cmd(ev, party_slot(1), 11);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B348u, 1u);
        set_step(record(c), 3);
        break;
    case 3:
        if (rd8(ev + CMD) != 1) break;
        a = actor_in(0);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        a = actor_in(party_slot(1));
        set_frame(c, F_ACTOR2, a);
        set_param(ev, party_slot(1), rd32(a + act::X));
        set_cmd(ev, 0, 12);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B3AAu, 2u);
        set_step(record(c), 4);
        break;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609B3DEu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_cmd(ev, 0, 1);
        wr32(ev + TIMER, 96);
        set_step(ev, 5);
        break;
    case 5:
        // 96 frames in which the player stands, party member 1 told to stay each of them.
        a = actor_in(0);
        set_frame(c, F_ACTOR, a);
        if (rd8(a + act::ACTION) != STANDING) break;
        set_cmd(ev, party_slot(1), 1);
        if (!timer_done(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B444u, 3u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B44Au, 4u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B450u, 5u);
        a = frame(c, F_ACTOR);
        wr8(a + act::SAVED_SIDE, rd8(game::KINDS + 1));
        wr8(a + act::SIDE, rd8(game::KINDS + 1));
        spawn_request(1, 0);
        c->r[5] = 7;
        c->r[6] = 0;
        c->r[7] = 0x00600000u;
        c->r[4] = 14;
        GCALL(c, game::F_060620F6, 0x0609B482u);
        goto spawn7_regs;
    spawn7_slot:
        c->r[4] = 14;
    spawn7_regs:
        c->r[1] = c->r[15] + F_ACTOR;
        c->r[2] = REQ_LEVEL;
        c->r[5] = 9;
        c->r[6] = 0;
        c->r[7] = 0x00600000u;
    spawn7_done:
        wr32(c->r[1], c->r[0]);
        wr8(c->r[2], 5);
        wr16(REQ_SUBTASK, 8);
        c->r[4] = 15;
        GCALL(c, game::F_060620F6, 0x0609B4A0u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609B4ACu, 15u, 10u, 0u, 0x00600000u);
        GCALL_ARGS(c, game::F_060620F6, 0x0609B4B8u, 15u, 11u, 0u, 0x00600000u);
        c->r[3] = record(c);
        c->r[8] = 4;
        c->r[9] = CMD + 11;
    step5_end:
        wr8(c->r[3] + c->r[9], c->r[8]);
        for (uint32_t s : {10u, 9u, 7u}) set_cmd(c->r[3], s, c->r[8]);
        set_step(c->r[3], 6);
        break;
    case 6:
        GCALL(c, game::F_06064C34, 0x0609B4E8u);
        if ((c->r[0] & 0xFFFF) != 0) break;
    step6_goal:
        a = actor_in(9);
        set_frame(c, F_ACTOR, a);
        ev = record(c);
        wr32(ev + GOAL, rd32(a + act::X));
        set_step(ev, 7);
        break;
    case 7:
        if (!at_goal(ev)) break;
        c->r[2] = 15;
        c->r[3] = ev;
    step7_cmd:
        set_cmd(c->r[3], 7, c->r[2]);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B530u, 6u);
        set_step(record(c), 8);
        break;
    case 8:
        GCALL(c, game::F_06064C34, 0x0609B56Eu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        a = actor_in(party_slot(1));
        set_frame(c, F_ACTOR, a);
        ev = record(c);
        wr32(ev + GOAL, rd32(a + act::X));
        set_step(ev, 9);
        break;
    case 9:
        if (!at_goal(ev)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B5B4u, 7u);
        set_step(record(c), 10);
        break;
    case 10:
    step10:
        GCALL(c, game::F_06064C34, 0x0609B5C6u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        ev = record(c);
        set_param(ev, 7, 1);
        set_cmd(ev, 7, 32);
        c->r[0] = ev + CMD + party_slot(5);
        c->r[1] = party_slot(1);
        c->r[2] = ev + CMD + party_slot(4);
        c->r[3] = c->r[15];
    step10_party:
        // The party's command 13, the last three through the addresses the registers hold.
        ev = record(c);
        set_cmd(ev, party_slot(3), 13);
        set_cmd(ev, party_slot(2), 13);
        set_cmd(ev, c->r[1], 13);
        wr8(c->r[0], 13);
        wr8(c->r[2], 13);
        c->r[0] = 112;
        c->r[3] = ev;
    step10_end:
        wr8(c->r[3] + FILES, c->r[0]);
        set_step(c->r[3], 11);
        break;
    case 11:
        // The music fade, one level step a frame, then the pause.
        ev = record(c);
        if ((int32_t)rds8(ev + FILES) > 0) {
            level = shar(rds8(ev + FILES), 4);
            set_frame(c, F_WORK, level);
            GCALL_ARGS(c, k0::F_060086D4, 0x0609B68Au, level, level);
            ev = record(c);
            wr8(ev + FILES, rds8(ev + FILES) - 1);
            if (rd8(ev + FILES) != 0) break;
            GCALL(c, k0::F_060089BA, 0x0609B6A4u);
        }
        GCALL(c, game::F_060624B0, 0x0609B6AAu);
    load_test:
        if (c->r[0] != 0) break;
        // The four files, back to back from the load area: each one's size gives the next one's address.
        wr32(record(c) + LOAD_AT, LOAD_AREA);
        c->r[3] = record(c);
        c->r[4] = NAME1;
        c->r[8] = HANDLES;
        EV_OPEN_READ(c, 0x0609B6CCu, 0x0609B6E8u, 0);
        next_load_at(record(c), 1, c->r[0]);
        c->r[3] = ev;
        c->r[4] = NAME2;
        c->r[8] = HANDLES + 4;
    open2:
        EV_OPEN_READ(c, 0x0609B70Cu, 0x0609B728u, 1);
        next_load_at(record(c), 2, c->r[0]);
        c->r[3] = ev;
        c->r[4] = NAME3;
        c->r[8] = HANDLES + 8;
    open3:
        EV_OPEN_READ(c, 0x0609B74Cu, 0x0609B768u, 2);
        next_load_at(record(c), 3, c->r[0]);
        c->r[0] = F_RECORD;
        c->r[4] = NAME4;
        c->r[8] = HANDLES + 12;
    open4:
        EV_OPEN_READ(c, 0x0609B78Cu, 0x0609B7A4u, 3);
        set_step(record(c), 12);
        break;
    case 12:
        // Every read complete (the first unfinished one ends the frame), then the closes.
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B7F6u, rd32(record(c) + HANDLES), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B80Cu, rd32(record(c) + HANDLES + 4), 0u);
        c->t = c->r[0] == 0;
    poll2:
        if (c->t) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B822u, rd32(record(c) + HANDLES + 8), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_060092C2, 0x0609B838u, rd32(record(c) + HANDLES + 12), 0u);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, k0::F_06009362, 0x0609B84Cu, rd32(record(c) + HANDLES));
        c->r[0] = HANDLES + 4;
        c->r[3] = k0::F_06009362;
        c->r[4] = record(c);
    close2:
        c->r[4] = rd32(c->r[4] + c->r[0]);
        GCALL(c, c->r[3], st021::F_0609B858);
    close3:
        GCALL_ARGS(c, k0::F_06009362, 0x0609B864u, rd32(record(c) + HANDLES + 8));
        c->r[3] = k0::F_06009362;
    close4:
        c->r[4] = rd32(record(c) + HANDLES + 12);
        GCALL(c, c->r[3], 0x0609B870u);
        GCALL_ARGS(c, k0::F_06008714, 0x0609B878u, 5u, 15u);
        // Each file's sections into the directory slots of its kind.
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[6] = rds16(kind_slot(10, 1));
        c->r[7] = rds16(kind_slot(10, 2));
    register1:
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT);
        c->r[5] = rds16(kind_slot(10, 0));
        GCALL(c, c->r[3], 0x0609B890u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[7] = rds16(kind_slot(30, 2));
    register2:
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 4);
        c->r[5] = rds16(kind_slot(30, 0));
        c->r[6] = rds16(kind_slot(30, 1));
        GCALL(c, c->r[3], 0x0609B8A8u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[5] = kind_slot(20, 0);
        c->r[6] = rds16(kind_slot(20, 1));
        c->r[7] = rds16(kind_slot(20, 2));
    register3:
        c->r[5] = rds16(c->r[5]);
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 8);
        GCALL(c, c->r[3], 0x0609B8C0u);
        c->r[0] = F_RECORD;
        c->r[3] = game::F_06060CFE;
        c->r[6] = kind_slot(23, 1);
        c->r[7] = rds16(kind_slot(23, 2));
    register4:
        c->r[6] = rds16(c->r[6]);
        c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOAD_AT + 12);
        c->r[5] = rds16(kind_slot(23, 0));
        GCALL(c, c->r[3], 0x0609B8D8u);
        // The kinds' 16-colour palettes from colour 1024 + P on, and their parameters from P.
        set_palette_at(c, 0x220);
        set_palette_at(c, palette_at(c) + 112);
        c->r[5] = 1024 + palette_at(c);
        c->r[6] = 15;
    palette10a:
        c->r[4] = rd32(dir_colours(28));
        GCALL(c, game::F_06063B00, 0x0609B8F0u);
        c->r[2] = game::F_06063B00;
        c->r[4] = game::RES_DIR + 16 * 29;
        c->r[5] = 1040 + palette_at(c);
        c->r[6] = 15;
    palette10b:
        c->r[4] = rd32(c->r[4] + 12);
        GCALL(c, c->r[2], 0x0609B902u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609B914u, 10u, palette_at(c), palette_at(c) + 16, 0u);
        c->r[0] = palette_at(c);
        c->r[5] = 1024;
        c->r[6] = 15;
    palette30:
        set_palette_at(c, c->r[0] + 32);
        c->r[5] += palette_at(c);
        c->r[4] = rd32(dir_colours(26));
        GCALL(c, game::F_06063B00, 0x0609B928u);
    kind30:
        GCALL_ARGS(c, game::F_060620D0, 0x0609B9A6u, 30u, palette_at(c), 0u, 0u);
        goto kind20;
    kind30_slot:
        c->r[4] = 30;
    kind20:
        set_palette_at(c, palette_at(c) + 16);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9BAu, rd32(dir_colours(19)), 1024 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9CCu, rd32(dir_colours(20)), 1040 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609B9DEu, 20u, palette_at(c), palette_at(c) + 16, 0u);
        goto kind23_palettes;
    kind20_slot:
        c->r[4] = 20;
    kind23_palettes:
        set_palette_at(c, palette_at(c) + 32);
        GCALL_ARGS(c, game::F_06063B00, 0x0609B9F4u, rd32(dir_colours(32)) + 96, 1024 + palette_at(c), 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x0609BA08u, rd32(dir_colours(33)) + 96, 1040 + palette_at(c), 15u);
        c->r[0] = palette_at(c);
        c->r[3] = game::F_060620D0;
        c->r[6] = palette_at(c);
        c->r[7] = 0;
    kind23:
        c->r[5] = c->r[0];
        c->r[6] += 16;
        c->r[4] = 23;
        GCALL(c, c->r[3], 0x0609BA1Au);
        set_palette_at(c, palette_at(c) + 32);
        set_step(record(c), 13);
        break;
    case 13:
        wr8(PHASE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609BA3Cu, record(c));
        wr32(LIMIT_L, 0x01800000u);
        wr32(LIMIT_R, 0x06000000u);
        set_step(record(c), 14);
        break;
    }
out:
    st021_event_exit(c);
}

void st021_event_exit(sh2_ctx *c) {
    c->r[15] += 100;
    pop_saves(c, st021::SAVES_0609949C);
    RTS(c);
}

#undef EV_OPEN_READ
