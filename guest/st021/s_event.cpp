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

namespace {

// Frame words.
constexpr uint32_t PENDING = 8, WORK = 12, DISPLAY = 72, SUBTASK = 80, LINK = 84, ACTOR = 92, RECORD = 96;
// Record fields.
constexpr uint32_t LOAD = 8, FADE = 9, STATE = 10, MASK = 44, TIMER = 52, TARGET_X = 56, TARGET_W = 76;
// The objects attached to an actor: the next one and the remaining life; the actor's byte the sub-task
// change clears.
constexpr uint32_t CHAIN = 12, LIFE = 180, A_BYTE285 = 285;
constexpr uint32_t PHASE = k0::STORY_EVENT;
constexpr uint32_t ACTORS = k0::STORY_ACTORS;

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
uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + RECORD);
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
