// The scene routine's head, the stage's director (060994BC): the frame, the stage states (the set-up, the
// wait for actor 9's fall, the wait for scene 8, and the three watches of the party and actor 8 that start
// scenes 13, 14 and 15), then scene 8's first two command-list calls or the other scenes' blocks.
//
// Frame: R10, R9, R8 and PR pushed, then 156 bytes: +152 the scene record, +148 the actor worked on,
// +120 and +116 the first two command-list results.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 156;
constexpr uint32_t W_RECORD = 152, W_ACTOR = 148;
constexpr uint32_t STAGE_STATE = 10, FLAGGED_A = 36, FLAGGED_B = 40, PICTURE = 44, TIMER = 52, TARGET_X = 56,
                   HALF_TARGET = 76;  // scene record fields
constexpr uint32_t SCENE = k0::STORY_EVENT;
constexpr uint32_t ACTOR8 = k0::STORY_ACTORS + 4 * 8, ACTOR9 = k0::STORY_ACTORS + 4 * 9;
constexpr uint32_t PARTY_A = game::FIXED_SLOTS;  // u32: party actor A's slot
constexpr uint32_t HIT = 242, HIT_MAX = 244;     // actor: hit points and their maximum

// The watches of states 3, 4 and 5: the scene each starts, whether it sets the timer, and the return
// points of their calls (the wait test, A's reset and sub-task, B's reset, the table reset, the framing).
struct watch {
    uint32_t scene;
    bool timer;
    uint32_t ret_wait, ret_reset_a, ret_subtask, ret_reset_b, ret_clear, ret_frame;
};
constexpr watch WATCHES[] = {
    {13, true, 0x0609963Cu, 0x060996C0u, 0x060996E0u, 0x0609976Cu, 0x06099790u, 0x06099798u},
    {14, true, 0x060997ACu, 0x06099880u, 0x060998A0u, 0x060998F0u, 0x06099910u, 0x06099918u},
    {15, false, 0x0609994Cu, 0x06099A30u, 0x06099A50u, 0x06099AA0u, 0x06099AC0u, 0x06099AC8u},
};

enum entry_point : uint32_t {
    E_HEAD = 0x060994BCu,
    E_FRAME = 0x060994C4u,
    E_STATE0 = 0x060994FEu,
    E_STATE1_TRIGGER = 0x0609956Cu,
    E_STATE1_SET = 0x06099594u,
    E_STATE3_LOOKED_UP = 0x06099670u,
    E_STATE3_OUT = 0x06099770u,
    E_STATE4_BACK = 0x06099866u,
    E_STATE5_KEEP = 0x0609996Cu,
    E_STATE5_SUBTASK = 0x06099A48u,
};

}  // namespace

// 060994BC: R4 = the scene record: pushes R10, R9, R8 and PR.
// 060994C4: the 156-byte frame, the record at +152, the dispatch on the stage state.
// 060994FE: state 0 from its first write, R2 = the scene byte's address, R3 = 1.
// 0609956C: state 1 once actor 9 (+148) has fallen to an eighth of its hit points.
// 06099594: state 1 past its table reset: the framing, state 2, the scene blocks.
// 06099670: state 3 past the sub-task lookup, T = no sub-task, +148 = party actor A.
// 06099770: state 3 with actor 8 (+148) taken out of the fight, R3 = its action 101.
// 06099866: state 4 bringing party actor A (+148) back, from the copy of its fourth maximum.
// 0609996C: state 5 with a sub-task present, R0 = 148 (party actor A at R15 + R0).
// 06099A48: state 5 bringing party actor A (+148) back, from its sub-task on.
SH2_INNER(st112_director, 0x060994BCu, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x06099770u, 0x06099866u, 0x0609996Cu, 0x06099A48u)
void st112_director(sh2_ctx *c, uint32_t e) {
    const watch *w = &WATCHES[0];
    uint32_t a = 0, slot = 0;
    bool no_subtask = false;
    switch (e) {
    case E_HEAD: break;
    case E_FRAME: goto frame;
    case E_STATE0: goto state0_write;
    case E_STATE1_TRIGGER: goto state1_trigger;
    case E_STATE1_SET: goto state1_set;
    case E_STATE3_LOOKED_UP: no_subtask = c->t != 0; goto looked_up;
    case E_STATE3_OUT: goto out;
    case E_STATE4_BACK: w = &WATCHES[1]; goto back_from_fourth;
    case E_STATE5_KEEP: w = &WATCHES[2]; goto keep;
    case E_STATE5_SUBTASK: w = &WATCHES[2]; goto back_subtask;
    }
    push_saves(c, st112::SAVES_060994BC);
frame:
    c->r[15] -= LOCALS;
    wr32(c->r[15] + W_RECORD, c->r[4]);
    switch (rd8(c->r[4] + STAGE_STATE)) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto watch_state;
    case 4: w = &WATCHES[1]; goto watch_state;
    case 5: w = &WATCHES[2]; goto watch_state;
    default: goto blocks;
    }

    // State 0: scene 1, the tables reset, the camera window at once on centre 640.0 with no width.
state0:
    c->r[2] = SCENE;
    c->r[3] = 1;
state0_write:
    wr8(c->r[2], c->r[3]);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_060621BC, 0x06099508u);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_0606261A, 0x06099510u);
    wr32(rd32(c->r[15] + W_RECORD) + TARGET_X, 0x02800000u);
    wr32(rd32(c->r[15] + W_RECORD) + HALF_TARGET, 0);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_060626F0, 0x06099524u);
    wr8(rd32(c->r[15] + W_RECORD) + STAGE_STATE, 1);
    goto blocks;

    // State 1: once actor 9 falls to an eighth of its hit points (the quotient truncated toward zero), it
    // is held there and scene 2 starts.
state1:
    GCALL(c, game::F_06062568, 0x0609954Au);
    if (c->r[0] != 0) goto blocks;
    a = rd32(ACTOR9);
    wr32(c->r[15] + W_ACTOR, a);
    if ((int32_t)rds16(a + HIT) > (int32_t)rds16(a + HIT_MAX) / 8) goto blocks;
state1_trigger:
    a = rd32(c->r[15] + W_ACTOR);
    c->r[3] = (uint32_t)((int32_t)rds16(a + HIT_MAX) / 8);
    wr16(a + HIT, c->r[3]);
    wr8(SCENE, 2);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_060621BC, 0x06099594u);
state1_set:
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_0606261A, 0x0609959Cu);
    wr8(rd32(c->r[15] + W_RECORD) + STAGE_STATE, 2);
    goto blocks;

    // State 2: once the scene byte is 8, the tables reset with the flagged actors and the target width
    // kept (in R8 to R10), the picture flag cleared, the camera window at once on them.
state2:
    if (rd8(SCENE) != 8) goto blocks;
    c->r[4] = rd32(c->r[15] + W_RECORD);
    c->r[8] = rd32(c->r[4] + FLAGGED_A);
    c->r[9] = rd32(c->r[4] + FLAGGED_B);
    c->r[10] = rd32(c->r[4] + HALF_TARGET);
    GCALL(c, game::F_060621BC, 0x060995D0u);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_0606261A, 0x060995D8u);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    wr32(c->r[4] + FLAGGED_A, c->r[8]);
    wr32(c->r[4] + FLAGGED_B, c->r[9]);
    wr32(c->r[4] + PICTURE, 0);
    wr32(c->r[4] + HALF_TARGET, c->r[10]);
    GCALL(c, game::F_060626F0, 0x060995F8u);
    wr8(rd32(c->r[15] + W_RECORD) + STAGE_STATE, 6);
    goto blocks;

    // States 3 to 5: party actor A kept at full hit points while its sub-task runs, brought back when
    // its slot's status has bit 7 set and it has none; actor 8 taking action 114 starts the state's scene.
watch_state:
    GCALL(c, game::F_06062568, w->ret_wait);
    if (c->r[0] != 0) goto blocks;
    slot = rd32(PARTY_A);
    wr32(c->r[15] + W_ACTOR, rd32(k0::STORY_ACTORS + 4 * slot));
    no_subtask = rd32(k0::STORY_SUBTASKS + 4 * slot) == 0;
looked_up:
    if (no_subtask) goto bring_back;
    c->r[0] = W_ACTOR;
keep:
    a = rd32(c->r[15] + c->r[0]);
    wr16(a + HIT, rd16(a + HIT_MAX));
    goto actor8;
bring_back:
    slot = rd32(PARTY_A);
    if ((rd8(k0::STORY_PARTY + slot) & 0x80) == 0) goto actor8;
    a = rd32(c->r[15] + W_ACTOR);
    wr16(a + act::COLOUR, rd16(a + 162));
    wr16(a + HIT, rd16(a + HIT_MAX));
    wr16(a + 246, rd16(a + 248));
back_from_fourth:
    a = rd32(c->r[15] + W_ACTOR);
    wr16(a + act::STUN, rd16(a + act::STUN_MAX));
    wr8(a + 260, 0);
    wr8(a + 280, 1);
    wr8(a + 116, 0xFF);
    wr8(a + act::PAD, 0xFF);
    c->r[4] = a;
    GCALL(c, game::F_0606C5F0, w->ret_reset_a);
    a = rd32(c->r[15] + W_ACTOR);
    wr8(a + act::ACTION, 105);
    wr8(a + act::MOTION, 9);
back_subtask:
    c->r[4] = rd32(c->r[15] + W_ACTOR);
    c->r[5] = 2;
    GCALL(c, game::F_06061C5E, w->ret_subtask);
    wr16(rd32(k0::STORY_PANEL_TABLE + 4 * rd32(PARTY_A)) + act::STATE, 2);
actor8:
    a = rd32(ACTOR8);
    if (rd8(a + act::ACTION) != 114) goto blocks;
    wr32(c->r[15] + W_ACTOR, a);
    c->r[4] = a;
    GCALL(c, game::F_0606C5F0, w->ret_reset_b);
    c->r[3] = 101;
out:
    a = rd32(c->r[15] + W_ACTOR);
    wr8(a + act::ACTION, c->r[3]);
    wr16(a + HIT, 0xFFFFu);
    wr8(a + act::MOTION, 1);
    wr8(SCENE, w->scene);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_060621BC, w->ret_clear);
    c->r[4] = rd32(c->r[15] + W_RECORD);
    GCALL(c, game::F_0606261A, w->ret_frame);
    if (w->timer) wr32(rd32(c->r[15] + W_RECORD) + TIMER, 112);
    wr8(rd32(c->r[15] + W_RECORD) + STAGE_STATE, 6);

    // The scene blocks: in scene 8 its command list's first two calls (slot 0 and party actor A), then the
    // rest of the list; otherwise the other scenes' blocks.
blocks:
    if (rd8(SCENE) != 8) GJUMP(c, st112::F_0609AEA0);
    c->r[4] = 0;
    c->r[5] = rd32(c->r[15] + W_RECORD);
    c->r[6] = 0;
    GCALL(c, st112::F_0609CA50, 0x06099AE0u);
    wr32(c->r[15] + 120, c->r[0]);
    c->r[4] = rd32(PARTY_A);
    c->r[5] = rd32(c->r[15] + W_RECORD);
    c->r[6] = 1;
    GCALL(c, st112::F_0609CA50, 0x06099AF0u);
    GJUMP(c, st112::F_06099AF0);
}
