// Kind A's command, button and velocity-keeping button inputs: each starts at most one move from its
// completed button sequences or the pad words, clears the completed flag it used once the starter has
// returned, and answers R0 = 1 when it called a starter (whatever the starter did), else 0.
//
// The command and button inputs push R14 to R11 and PR and keep one longword below them (R13 = 0, R12 or
// R11 = 1); the velocity-keeping input pushes PR and keeps one longword.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_0609B99E;

// Completed flags of the button sequence slots.
constexpr uint32_t DONE1 = 294, DONE2 = 298, DONE3 = 302, DONE4 = 306, DONE8 = 322, DONE10 = 330,
                   DONE14 = 346, DONE15 = 350;

bool done(const sh2_ctx *c, uint32_t flag) {
    return rd8(c->r[14] + flag) == 1;
}
// The frame released with R0 = r, the return.
void leave(sh2_ctx *c, uint32_t r) {
    c->r[0] = r;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The forward hop's attack box, in the order the routine writes it.
void hop_box() {
    const uint32_t b = game::BOX_REQUEST;
    wr8(b + 4, 184);
    wr8(b + 5, 26);
    const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    for (unsigned i = 0; i < 9; ++i) wr16(b + 6 + 2 * i, words[i]);
}

// A starter called with R4 = the actor, then the flag at R14 + R0 cleared and R0 = 1 (0609BADC).
#define KA_START(c, fn, ret, flag)                                                                           \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (fn), (ret));                                                                             \
        (c)->r[0] = (flag);                                                                                  \
        goto clear;                                                                                          \
    } while (0)
// The facing, then as KA_START.
#define KA_TURN_START(c, facing, fn, ret, flag)                                                              \
    do {                                                                                                     \
        wr8((c)->r[14] + act::FACING, (facing));                                                             \
        KA_START((c), (fn), (ret), (flag));                                                                  \
    } while (0)
// A starter called with R4 = the actor, then R0 = 1.
#define KA_MOVE(c, fn, ret)                                                                                  \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (fn), (ret));                                                                             \
        goto started;                                                                                        \
    } while (0)

}  // namespace

// The command input: 0609B99E pushes R14 and R13 (R14 = the actor); 0609B9A4 the rest of the frame, then
// the sequences in the order slot 1, 8, 10, 14, 15, then the trigger 0x1000 with slot 14 or 15.
// 0609B99E: R4 = the actor.
// 0609B9A4: R14 = the actor, R14 and R13 pushed.
// 0609B9DC, 0609BA12 and 0609BA80 (slot 8's handling, slot 10's with button 0x0004, slot 15's and the
// trigger's) lie inside those tests: before each, back to its step's start, come only tests of the
// completed flags and the changed word and stores of the facing it would store again, and no call
// (each call is followed by the flag's clear and the end). So their rows run the step from its start
// (slot 8's, slot 10's, slot 15's test), reading the flags and the changed word again; the frame, R13 = 0
// and R12 = 1 are the body's throughout.
SH2_INNER(st222_command_input, 0x0609B99Eu, 0x0609B9A4u)
void st222_command_input(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B9DCu: goto slot_8;
    case 0x0609BA12u: goto slot_10;
    case 0x0609BA80u: goto slot_15;
    default: break;
    }
    if (entry != 0x0609B9A4u) {  // the head: its pushes
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
    }
    push_saves(c, S, 2);
    c->r[15] -= 4;
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, DONE1)) KA_START(c, game::F_0606C55E, 0x0609B9BAu, DONE1);
slot_8:
    if (done(c, DONE8)) {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        if (changed & 0x0001u) KA_START(c, st222::F_0609AAF2, 0x0609B9F2u, DONE8);
        if (changed & 0x0004u) KA_START(c, st222::F_0609AB84, 0x0609BA00u, DONE8);
    }
slot_10:
    if (done(c, DONE10)) {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        if (changed & 0x0001u) KA_START(c, st222::F_0609ABCE, 0x0609BA24u, DONE10);
        if (changed & 0x0004u) KA_START(c, st222::F_0609AC02, 0x0609BA32u, DONE10);
    }
    if (done(c, DONE14)) {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        if (changed & 0x0001u) KA_TURN_START(c, 0, st222::F_0609AC36, 0x0609BA48u, DONE14);
        if (changed & 0x0004u) KA_TURN_START(c, 0, st222::F_0609AC64, 0x0609BA56u, DONE14);
    }
slot_15 : {
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    if (done(c, DONE15)) {
        if (changed & 0x0001u) KA_TURN_START(c, 1, st222::F_0609AC36, 0x0609BA92u, DONE15);
        if (changed & 0x0004u) KA_TURN_START(c, 1, st222::F_0609AC64, 0x0609BAA0u, DONE15);
    }
    if (changed & 0x1000u) {
        if (done(c, DONE14)) KA_TURN_START(c, 0, st222::F_0609ACC8, 0x0609BABEu, DONE14);
        if (done(c, DONE15)) KA_TURN_START(c, 1, st222::F_0609ACC8, 0x0609BAD0u, DONE15);
    }
}
    return leave(c, 0);
clear:
    wr8(c->r[14] + c->r[0], c->r[13]);
    leave(c, c->r[12]);
}
SH2_ENTRY void st222_0609B9DC(sh2_ctx *c) {
    st222_command_input(c, 0x0609B9DCu);
}
SH2_ENTRY void st222_0609BA12(sh2_ctx *c) {
    st222_command_input(c, 0x0609BA12u);
}
SH2_ENTRY void st222_0609BA80(sh2_ctx *c) {
    st222_command_input(c, 0x0609BA80u);
}

// 0609BADC: the command input's end: the flag at R14 + R0 cleared, the frame released, R0 = 1.
SH2_ENTRY void st222_0609BADC(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    leave(c, c->r[12]);
}

// The button input: 0609B77E pushes R14 and R13; 0609B782 the rest of the frame (R14 = the actor, R13 =
// 0, R11 = 1, the direction bits kept below the saves), then the run and the back hop from their
// sequences, then the buttons 0x0001 (first) and 0x0004 by the held directions.
// 0609B77E: R4 = the actor.
// 0609B782: R4 = the actor, R14 and R13 pushed.
// 0609B80E: the return of 1 (the flag cleared or the move's starter returned): R0 = 1 (R11), the frame
// released.
// 0609B866: the forward hop's box from its starter's return (its first part): the box record's values,
// its registration, the return of 1.
// The further entries lie inside tests or the box: 0609B7B2 (slot 2's start) and 0609B7E2 (slot 4's and
// the button tests) inside the sequence and button tests, 0609B884 and 0609B898 (the box's second and
// third parts) inside the box's stores ahead of its registration, 0609B8B6 and 0609B8CA (the low
// stance's two button tests) inside its tests. Before each, back to its step's start (the run's action
// test, the back hop's, the box's first store, the low stance's held-bit test), come only tests of the
// actor's words, the facing a start stores again and the box's constant stores, and no call (every call
// is followed by the end). So their rows run the step from its start, reading the words again.
SH2_INNER(st222_button_input, 0x0609B77Eu, 0x0609B782u, 0x0609B80Eu, 0x0609B866u)
void st222_button_input(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B7B2u: goto run;
    case 0x0609B7E2u: goto hop_back;
    case 0x0609B80Eu: goto started;
    case 0x0609B866u:
    case 0x0609B884u:
    case 0x0609B898u: goto hop_box;
    case 0x0609B8B6u:
    case 0x0609B8CAu: goto low;
    default: break;
    }
    if (entry != 0x0609B782u) {  // the head: its pushes
        push(c, c->r[14]);
        push(c, c->r[13]);
    }
    push_saves(c, S, 2);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);
run:
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (done(c, DONE2)) KA_TURN_START(c, 0, st222::F_0609AA0A, 0x0609B7A4u, DONE2);
        if (done(c, DONE3)) KA_TURN_START(c, 1, st222::F_0609AA0A, 0x0609B7D0u, DONE3);
    }
hop_back:
    if (rd8(c->r[14] + act::ACTION) != 24 && done(c, DONE4))
        KA_START(c, st222::F_0609AA3C, 0x0609B7FAu, DONE4);
    {
        const uint32_t dir = rd16(c->r[14] + act::HELD) & 0x00F0u;
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        if (dir == 0) {
            if (pressed & 0x0001u) KA_MOVE(c, game::F_0606AF70, 0x0609B820u);
            if (pressed & 0x0004u) KA_MOVE(c, game::F_0606AF0C, 0x0609B82Cu);
        }
        if (dir == 0x0080u || dir == 0x0040u) {
            if (pressed & 0x0001u) KA_MOVE(c, game::F_0606AFA2, 0x0609B848u);
            if (pressed & 0x0004u) {
                c->r[4] = c->r[14];
                GCALL(c, st222::F_0609AA76, 0x0609B866u);
                goto hop_box;
            }
        }
    }
low:
    if (rd16(c->r[14] + act::HELD) & 0x0020u) {
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        if (pressed & 0x0001u) KA_MOVE(c, game::F_0606B058, 0x0609B8D4u);
        if (pressed & 0x0004u) KA_MOVE(c, game::F_0606AFD4, 0x0609B8E2u);
    }
    return leave(c, 0);
hop_box:
    hop_box();
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609B8B0u, c->r[14], game::BOX_REQUEST);
    goto started;
clear:
    wr8(c->r[14] + c->r[0], c->r[13]);
started:
    leave(c, c->r[11]);
}
SH2_ENTRY void st222_0609B7B2(sh2_ctx *c) {
    st222_button_input(c, 0x0609B7B2u);
}
SH2_ENTRY void st222_0609B7E2(sh2_ctx *c) {
    st222_button_input(c, 0x0609B7E2u);
}
SH2_ENTRY void st222_0609B884(sh2_ctx *c) {
    st222_button_input(c, 0x0609B884u);
}
SH2_ENTRY void st222_0609B898(sh2_ctx *c) {
    st222_button_input(c, 0x0609B898u);
}
SH2_ENTRY void st222_0609B8B6(sh2_ctx *c) {
    st222_button_input(c, 0x0609B8B6u);
}
SH2_ENTRY void st222_0609B8CA(sh2_ctx *c) {
    st222_button_input(c, 0x0609B8CAu);
}

namespace {

// The velocity-keeping input's end (PR pushed, one longword below it): the starter `to` (R4 = the actor
// as the input was entered with it) and R0 = 1, or R0 = 0 without one; the longword dropped and the
// shared tail 0609B998 pops PR.
void velocity_end(sh2_ctx *c, uint32_t to) {
    if (to == 0) {
        c->r[0] = 0;
        c->r[15] += 4;
        GJUMP(c, st222::F_0609B998);
    }
    GCALL(c, to, 0x0609B96Cu);
    c->r[0] = 1;
    c->r[15] += 4;
    GJUMP(c, st222::F_0609B998);
}

// The choice by the newly pressed buttons (R7 = their 0x0001, R6 their 0x0004): the low or the upright
// 0x0004 move by the held word's 0x0020.
uint32_t velocity_pressed(uint32_t held, uint32_t b1, uint32_t b4) {
    if (b1 != 0) return game::F_0606B100;
    if (b4 != 0) return (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    return 0;
}

// The velocity-keeping input's tests from the guard's (R4 = the actor, the held word kept in the
// halfword below PR): the held guard 0x0002, else the newly pressed 0x0001, else 0x0004.
void velocity_tests(sh2_ctx *c) {
    const uint32_t held = rd16(c->r[15]), pressed = rd16(c->r[4] + act::PRESSED);
    const uint32_t to =
        (held & 0x0002u) ? game::F_0606AED8 : velocity_pressed(held, pressed & 0x0001u, pressed & 0x0004u);
    velocity_end(c, to);
}

}  // namespace

// 0609B8F4: the velocity-keeping button input, R4 = the actor: the held guard 0x0002, else the newly
// pressed 0x0001, else 0x0004 (low or upright); the end through the shared tail 0609B998.
SH2_ENTRY void st222_0609B8F4(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609B8F4);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    velocity_tests(c);
}
// 0609B8FE: the same input from its test of the guard 0x0002 (R4 = the actor, PR pushed, the held word
// in the halfword below it), which the test reads from there.
SH2_ENTRY void st222_0609B8FE(sh2_ctx *c) {
    velocity_tests(c);
}

// 0609B91A: the same input at its tests of the newly pressed buttons (R4 = the actor, PR pushed and the
// held word in the halfword below it, R5 = the newly pressed word, R7 = its 0x0001, R6 its 0x0004). The
// low stance's 0x0020 is read from the kept halfword, where the input keeps the held word.
SH2_ENTRY void st222_0609B91A(sh2_ctx *c) {
    velocity_end(c, velocity_pressed(rd16(c->r[15]), c->r[7], c->r[6]));
}
// 0609B92A: the low stance's variant of the 0x0004 move (0606B0DE for a held 0x0020), inside that test:
// before it, back to the test of the newly pressed 0x0004, come only that test and the test of the kept
// halfword's 0x0020, and no call. The row runs them again from the test of 0x0004 (the pressed word read
// from the actor, the held word from the kept halfword).
SH2_ENTRY void st222_0609B92A(sh2_ctx *c) {
    velocity_end(c, velocity_pressed(rd16(c->r[15]), 0, rd16(c->r[4] + act::PRESSED) & 0x0004u));
}

#undef KA_START
#undef KA_TURN_START
#undef KA_MOVE
