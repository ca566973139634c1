// The controller tasks of computer-played fighters of kinds 8A20 and 8C60: one routine whose copies
// differ only in their addresses (return points, the decision routine and the entries other code
// names). R14 = the controller record, R13 = its fighter (+8), R12 = 0, R4 = 48 (the first end state).
// A fighter that is gone (task state 2 or more, or its run freed) sends a record below 48 to 48 at
// once, without the hold test and with the pad words left; otherwise the hold byte returns and the pad
// words are cleared. Then by the state: 0 waits for the fighter and stands it, 16 roams, decides and
// leaves through the guard reaction, 48 and 49 free the record.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = eng::SAVES_06091AB6;  // R14, R13, R12, PR

// The points of the routine an entry may start at.
enum at_point {
    P_START,         // the head: the frame, R14, R13, R4 = 48
    P_STATE,         // R0 = the state word, sign-extended
    P_STATE_MASK,    // R0 = R0 & 0xFFFF; T = (R0 >= R4)
    P_END_TEST,      // R12 = 0; T: the hold test, else the fighter's end tests
    P_GONE_STATE,    // the fighter's task state 2 or more: state 48
    P_GONE_RUN,      // the fighter's run freed: state 48; else the hold test
    P_HOLD_READ,     // R1 = the hold byte, T = (R1 == 0)
    P_HOLD,          // T clear: return; else the pad words cleared and state 0's wait
    P_SWITCH,        // the state switch on R0
    P_FREE_IF,       // T: free the record, else return
    P_STAND,         // +24 = R0, R3 = the action reset
    P_STAND_CALL,    // the call of R3 on the fighter
    P_STAND_ACTION,  // byte fighter + R0 = R4; R3 = 2, R0 = 263
    P_STAND_MODE,    // byte fighter + R0 = R3; long fighter + R0 - 127 = R12
    P_STAND_VY,      // long fighter + 140 = R12; state = R4; return
    P_ACTIVE,        // R0 = the countdown +24, sign-extended
    P_COUNT,         // the countdown test on R0
    P_PICK,          // a new random target
    P_TARGET,        // +12 = R0, the countdown reloaded
    P_ROAM_ARG,      // R4 = R14, then the nearest opponent
    P_NEAREST,       // the nearest-opponent search
    P_DECIDE,        // +16 = R0; 0: return, else the decision
    P_GUARD,         // R4 = R14, PR popped
    P_GUARD_JUMP,    // R12, R13, R14 popped, the guard reaction's tail jump
    P_END48,         // state + 1, then the free
    P_FREE,          // R4 = R14
    P_FREE_POP,      // PR popped
    P_FREE_JUMP,     // R12, R13, R14 popped, the kernel's free
};

struct front_entry {
    uint32_t addr;
    at_point at;
};

// A copy: its decision routine, the return points of its calls and its entries.
struct front_copy {
    uint32_t decision;
    uint32_t reset_ret, pick_ret, random_ret, roam_ret, nearest_ret, decision_ret;
    front_entry entries[26];
};

const front_copy KIND_8A20 = {eng::F_06094268,
                              0x060941C4u,
                              0x06094214u,
                              0x0609421Cu,
                              0x0609422Cu,
                              0x06094234u,
                              0x06094242u,
                              {{eng::F_0609415C, P_START},
                               {eng::F_0609418C, P_HOLD_READ},
                               {eng::F_060941CC, P_STAND_ACTION},
                               {eng::F_0609420C, P_PICK},
                               {eng::F_0609424C, P_END48}}};

const front_copy KIND_8C60 = {
    eng::F_0609AE98,
    0x0609ADF0u,
    0x0609AE1Au,
    0x0609AE22u,
    0x0609AE34u,
    0x0609AE40u,
    0x0609AE46u,
    {{eng::F_0609AD60, P_START},      {eng::F_0609AD6E, P_STATE},      {eng::F_0609AD70, P_STATE_MASK},
     {eng::F_0609AD74, P_END_TEST},   {eng::F_0609AD78, P_GONE_STATE}, {eng::F_0609AD82, P_GONE_RUN},
     {eng::F_0609ADBA, P_HOLD},       {eng::F_0609ADD0, P_SWITCH},     {eng::F_0609ADDA, P_FREE_IF},
     {eng::F_0609ADE8, P_STAND},      {eng::F_0609ADEC, P_STAND_CALL}, {eng::F_0609ADF4, P_STAND_ACTION},
     {eng::F_0609ADFA, P_STAND_MODE}, {eng::F_0609AE00, P_STAND_VY},   {eng::F_0609AE0A, P_ACTIVE},
     {eng::F_0609AE0C, P_COUNT},      {eng::F_0609AE1A, P_TARGET},     {eng::F_0609AE32, P_ROAM_ARG},
     {eng::F_0609AE34, P_NEAREST},    {eng::F_0609AE40, P_DECIDE},     {eng::F_0609AE46, P_GUARD},
     {eng::F_0609AE4A, P_GUARD_JUMP}, {eng::F_0609AE52, P_END48},      {eng::F_0609AE5A, P_FREE},
     {eng::F_0609AE5C, P_FREE_POP},   {eng::F_0609AE5E, P_FREE_JUMP}}};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

void front(sh2_ctx *c, const sh2_reloc *m, const front_copy &k, uint32_t entry) {
    at_point at = P_START;
    for (const front_entry &e : k.entries)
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
    case P_ROAM_ARG: goto roam_arg;
    case P_NEAREST: goto nearest;
    case P_DECIDE: goto decide;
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
    c->r[1] = (uint32_t)(int32_t)rds8(eng::IDLE_BLOCK);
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
    c->r[3] = img(m, eng::F_0606D6E8);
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
    GCALL(c, img(m, eng::F_0606FDEA), img(m, k.pick_ret));
target:
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, img(m, k.random_ret));
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
roam:
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606D806), img(m, k.roam_ret));
    }
    goto nearest;
roam_arg:
    c->r[4] = c->r[14];
nearest:
    c->r[4] = c->r[13];
    GCALL(c, img(m, eng::F_0606FB20), img(m, k.nearest_ret));
decide:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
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
    GJUMP(c, img(m, eng::F_0606DCF0));
end48:
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
free_record:
    c->r[4] = c->r[14];
free_pop:
    c->pr = rd32(c->r[15]);
    c->r[15] += 4;
free_jump:
    c->r[12] = rd32(c->r[15]);
    c->r[13] = rd32(c->r[15] + 4);
    c->r[14] = rd32(c->r[15] + 8);
    c->r[15] += 12;
    GJUMP(c, k0::F_060093FA);
}

}  // namespace

// 0609415C (0609418C: the hold test; 060941CC: the fighter stood, R0 = 86, R4 = 16; 0609420C: a new
// target; 0609424C: state 48 to 49 and the free): kind 8A20's controller.
SH2_BODY(eng_0609415C, eng::F_0609415C, eng::F_0609418C, eng::F_060941CC, eng::F_0609420C, eng::F_0609424C)
void eng_0609415C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    front(c, m, KIND_8A20, entry);
}

// 0609AD60 and its inner entries (the points of the table above): kind 8C60's controller.
SH2_BODY(eng_0609AD60, eng::F_0609AD60, eng::F_0609AD6E, eng::F_0609AD70, eng::F_0609AD74, eng::F_0609AD78,
         eng::F_0609AD82, eng::F_0609ADBA, eng::F_0609ADD0, eng::F_0609ADDA, eng::F_0609ADE8, eng::F_0609ADEC,
         eng::F_0609ADF4, eng::F_0609ADFA, eng::F_0609AE00, eng::F_0609AE0A, eng::F_0609AE0C, eng::F_0609AE1A,
         eng::F_0609AE32, eng::F_0609AE34, eng::F_0609AE40, eng::F_0609AE46, eng::F_0609AE4A, eng::F_0609AE52,
         eng::F_0609AE5A, eng::F_0609AE5C, eng::F_0609AE5E)
void eng_0609AD60(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    front(c, m, KIND_8C60, entry);
}
