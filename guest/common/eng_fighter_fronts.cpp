// The controller tasks of computer-played fighters of kinds 8A20 and 8C60: one routine whose copies
// differ only in their addresses (return points, the decision routine and the entries other code
// names). R14 = the controller record, R13 = its fighter (+8), R12 = 0, R4 = 48 (the first end state).
// A fighter that is gone (task state 2 or more, or its run freed) sends a record below 48 to 48 at
// once, without the hold test and with the pad words left; otherwise the hold byte returns and the pad
// words are cleared. Then by the state: 0 waits for the fighter and stands it, 16 roams, decides and
// leaves through the guard reaction, 48 and 49 free the record.
#include "guest/common/eng.h"
#include "guest/common/eng_fighter_front.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609AE5E(sh2_ctx *c);  // R12, R13, R14 popped, then the kernel's free (leaf.cpp)

namespace {

const sh2_saves &S = vs::SAVES_06091AB6;  // R14, R13, R12, PR

const ffront::copy KIND_8A20 = {vs::F_06094268,
                                0x060941C4u,
                                0x06094214u,
                                0x0609421Cu,
                                0x0609422Cu,
                                0x06094234u,
                                0x06094242u,
                                {{vs::F_0609415C, ffront::P_START},
                                 {vs::F_0609418C, ffront::P_HOLD_READ},
                                 {vs::F_060941CC, ffront::P_STAND_ACTION},
                                 {vs::F_0609420C, ffront::P_PICK},
                                 {vs::F_0609424C, ffront::P_END48}}};

const ffront::copy KIND_8C60 = {
    vs::F_0609AE98,
    0x0609ADF0u,
    0x0609AE1Au,
    0x0609AE22u,
    0x0609AE34u,
    0x0609AE40u,
    0x0609AE46u,
    {{vs::F_0609AD60, ffront::P_START},      {vs::F_0609AD6E, ffront::P_STATE},
     {vs::F_0609AD70, ffront::P_STATE_MASK}, {vs::F_0609AD74, ffront::P_END_TEST},
     {vs::F_0609AD78, ffront::P_GONE_STATE}, {vs::F_0609AD82, ffront::P_GONE_RUN},
     {vs::F_0609ADBA, ffront::P_HOLD},       {vs::F_0609ADD0, ffront::P_SWITCH},
     {vs::F_0609ADDA, ffront::P_FREE_IF},    {vs::F_0609ADE8, ffront::P_STAND},
     {vs::F_0609ADEC, ffront::P_STAND_CALL}, {vs::F_0609ADF4, ffront::P_STAND_ACTION},
     {vs::F_0609ADFA, ffront::P_STAND_MODE}, {vs::F_0609AE00, ffront::P_STAND_VY},
     {vs::F_0609AE0A, ffront::P_ACTIVE},     {vs::F_0609AE0C, ffront::P_COUNT},
     {vs::F_0609AE1A, ffront::P_TARGET},     {vs::F_0609AE32, ffront::P_ROAM_ARG},
     {vs::F_0609AE34, ffront::P_NEAREST},    {vs::F_0609AE40, ffront::P_DECIDE},
     {vs::F_0609AE46, ffront::P_GUARD},      {vs::F_0609AE4A, ffront::P_GUARD_JUMP},
     {vs::F_0609AE52, ffront::P_END48},      {vs::F_0609AE54, ffront::P_END48},
     {vs::F_0609AE5A, ffront::P_FREE},       {vs::F_0609AE5C, ffront::P_FREE_POP}}};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

void eng_fighter_front(sh2_ctx *c, const sh2_reloc *m, const ffront::copy &k, uint32_t entry) {
    using namespace ffront;
    point at = P_START;
    for (const ffront::entry &e : k.entries)
        if (e.addr == entry) at = e.at;
    switch (at) {
    case P_START: break;
    case P_STATE: goto state;
    case P_STATE_MASK: goto state_mask;
    case P_END_TEST: goto end_test;
    case P_GONE_STATE: goto gone_state;
    case P_GONE_RUN: goto gone_run;
    case P_HOLD_READ: goto hold_read;
    case P_HOLD: goto hold;
    case P_SWITCH: goto state_switch;
    case P_FREE_IF: goto free_if;
    case P_STAND: goto stand;
    case P_STAND_CALL: goto stand_call;
    case P_STAND_ACTION: goto stand_action;
    case P_STAND_MODE: goto stand_mode;
    case P_STAND_VY: goto stand_vy;
    case P_ACTIVE: goto active;
    case P_COUNT: goto count;
    case P_PICK: goto pick;
    case P_TARGET: goto target;
    case P_TARGET_SLOT: goto target_slot;
    case P_COUNTDOWN: goto countdown;
    case P_ROAM_ARG: goto roam_arg;
    case P_NEAREST: goto nearest;
    case P_DECIDE: goto decide;
    case P_DECIDE_T: goto decide_t;
    case P_GUARD: goto guard;
    case P_GUARD_JUMP: goto guard_jump;
    case P_END48: goto end48;
    case P_FREE: goto free_record;
    case P_FREE_POP: goto free_pop;
    case P_FREE_JUMP: goto free_jump;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[4] = 48;
state:
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::STATE);
state_mask:
    c->r[0] &= 0xFFFFu;
    c->t = (int32_t)c->r[0] >= (int32_t)c->r[4];
end_test:
    c->r[12] = 0;
    if (c->t) goto hold_read;
gone_state:
    if (rd16(c->r[13] + act::STATE) >= 2) {
        wr16(c->r[14] + ctl::STATE, 48);
        c->r[0] = 48;
        goto state_switch;
    }
gone_run:
    if (rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, 48);
        c->r[0] = 48;
        goto state_switch;
    }
hold_read:
    c->r[1] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    c->t = c->r[1] == 0;
hold:
    if (!c->t) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] != 0) goto state_switch;
    if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
    c->r[0] = c->r[12];
stand:
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    c->r[3] = img(m, vs::F_0606D6E8);
stand_call:
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, k.reset_ret));
    c->r[4] = 16;
    c->r[0] = 86;
stand_action:
    wr8(c->r[13] + c->r[0], c->r[4]);
    c->r[3] = 2;
    c->r[0] = 263;
stand_mode:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr32(c->r[13] + c->r[0] - 127u, c->r[12]);
stand_vy:
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[4]);
    return leave(c);
state_switch:
    if (c->r[0] == 16) goto active;
    if (c->r[0] == 48) goto end48;
    c->t = c->r[0] == 49;
free_if:
    if (c->t) goto free_record;
    return leave(c);
active:
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
count:
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        goto roam;
    }
pick:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FDEA), img(m, k.pick_ret));
target:
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, img(m, k.random_ret));
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    goto roam;
target_slot:
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    c->r[2] = 0x4FFu;
countdown:
    c->r[0] &= c->r[2];
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
roam:
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D806), img(m, k.roam_ret));
    }
    goto nearest;
roam_arg:
    c->r[4] = c->r[14];
nearest:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, k.nearest_ret));
decide:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    goto decision;
decide_t:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->t) return leave(c);
decision:
    c->r[4] = c->r[14];
    GCALL(c, img(m, k.decision), img(m, k.decision_ret));
guard:
    c->r[4] = c->r[14];
    c->pr = rd32(c->r[15]);
    c->r[15] += 4;
guard_jump:
    c->r[12] = rd32(c->r[15]);
    c->r[13] = rd32(c->r[15] + 4);
    c->r[14] = rd32(c->r[15] + 8);
    c->r[15] += 12;
    GJUMP(c, img(m, vs::F_0606DCF0));
end48:
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
free_record:
    c->r[4] = c->r[14];
free_pop:
    c->pr = rd32(c->r[15]);
    c->r[15] += 4;
free_jump:
    vs_0609AE5E(c);
}

// 0609415C (0609418C: the hold test; 060941CC: the fighter stood, R0 = 86, R4 = 16; 0609420C: a new
// target; 0609424C: state 48 to 49 and the free): kind 8A20's controller.
SH2_BODY(eng_0609415C, vs::F_0609415C, vs::F_0609418C, vs::F_060941CC, vs::F_0609420C, vs::F_0609424C)
void eng_0609415C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_fighter_front(c, m, KIND_8A20, entry);
}

// 0609AD60 and its inner entries (the points of the table above): kind 8C60's controller.
SH2_BODY(eng_0609AD60, vs::F_0609AD60, vs::F_0609AD6E, vs::F_0609AD70, vs::F_0609AD74, vs::F_0609AD78,
         vs::F_0609AD82, vs::F_0609ADBA, vs::F_0609ADD0, vs::F_0609ADDA, vs::F_0609ADE8, vs::F_0609ADEC,
         vs::F_0609ADF4, vs::F_0609ADFA, vs::F_0609AE00, vs::F_0609AE0A, vs::F_0609AE0C, vs::F_0609AE1A,
         vs::F_0609AE32, vs::F_0609AE34, vs::F_0609AE40, vs::F_0609AE46, vs::F_0609AE4A, vs::F_0609AE52,
         vs::F_0609AE54, vs::F_0609AE5A, vs::F_0609AE5C)
void eng_0609AD60(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_fighter_front(c, m, KIND_8C60, entry);
}
