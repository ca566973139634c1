// The fighter kind of case 626: its check step (the pad movement, the completed commands, the button
// moves and the button handler chosen by the check flags), its motion step (the stage's own motion modes
// 26 to 47 through the call sites of a table inside the step, GAME.BIN's step for the others, then the
// checks again on the re-run flag) and its reaction step (the stage's own reactions in front of
// GAME.BIN's). Each keeps the actor in R14 with R14 and PR saved.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st082::SAVES_060A294C;

// The check flags, read afresh (sign-extended, as the step's R0 keeps them).
uint32_t check_flags(const sh2_ctx *c) {
    return (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
}

}  // namespace

// The check step; `moved`: from 060A298E on (the button moves just returned R0).
// 060A294C: the check step of actor R4: nothing while a reaction is pending (R0 = the reaction byte);
// else by the check flags +273, read afresh before each test: the pad movement (bit 0), the completed
// commands (bit 2) and the button moves (bit 1), each of the last two ending the step when it started
// something (R0 = its answer), and the button handler (bit 3). R0 = the last answer or flags read.
// 060A298E: the check step after the button moves (R0 = their answer, R14 the actor, the frame).
SH2_INNER(st082_control, 0x060A294Cu, 0x060A298Eu)
void st082_control(sh2_ctx *c, uint32_t entry) {
    const bool moved = entry == 0x060A298Eu;
    if (moved) goto moves_done;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
    c->r[0] = check_flags(c);
    if ((c->r[0] & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A2420, 0x060A2968u);
    }
    c->r[0] = check_flags(c);
    if ((c->r[0] & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A280E, 0x060A2976u);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    // Bit 4 is tested too, with nothing behind it.
    c->r[0] = check_flags(c);
    if ((c->r[0] & 0x02u) == 0) goto handler;
    c->r[4] = c->r[14];
    GCALL(c, st082::F_060A25CE, 0x060A298Eu);
moves_done:
    if ((c->r[0] & 0xFFu) != 0) goto out;
handler:
    c->r[0] = check_flags(c);
    if ((c->r[0] & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A279C, 0x060A29A2u);
    }
out:
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The call sites of the motion table and the routine each calls: the offsets the table holds, from
// the table's base.
struct motion_site {
    int32_t offset;
    uint32_t routine;
};
constexpr motion_site SITES[22] = {
    {46, st082::F_0609F14A},  {56, st082::F_0609F1C6},  {66, st082::F_0609F2FC},  {76, st082::F_0609F194},
    {86, st082::F_0609F508},  {96, st082::F_0609F5DE},  {106, st082::F_0609F6EC}, {116, st082::F_0609F942},
    {126, st082::F_0609FB24}, {136, st082::F_0609FC6A}, {146, st082::F_0609FDC2}, {156, st082::F_0609FF14},
    {166, st082::F_060A00F2}, {176, st082::F_060A0346}, {186, st082::F_060A0454}, {196, st082::F_060A06A4},
    {206, st082::F_060A0988}, {216, st082::F_060A0A38}, {226, st082::F_060A0B32}, {236, st082::F_060A0DFA},
    {246, st082::F_060A1068}, {256, st082::F_060A1294},
};

// Every motion call returns to the common tail.
constexpr uint32_t MOTION_BACK = 0x060A2A36u;

// The common tail: the checks once more when the re-run flag is exactly 1, then the flag cleared.
void motion_tail(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A294C, 0x060A2A44u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The motion step from its head.
void motion(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] < 26 || c->r[0] > 47) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, MOTION_BACK);
        motion_tail(c);
        return;
    }
    // The site is chosen by the table as loaded; an offset the step's code has no site for sends the
    // step wherever the offset points, with the frame as it is.
    c->r[0] = (uint32_t)(int32_t)rds16(st082::MOTION_SITES + 2 * (c->r[0] - 26));
    uint32_t routine = 0;
    for (const motion_site &s : SITES)
        if (s.offset == (int32_t)c->r[0]) routine = s.routine;
    if (routine == 0) {
        GJUMP(c, st082::MOTION_SITE_BASE + c->r[0]);
    }
    c->r[4] = c->r[14];
    GCALL(c, routine, MOTION_BACK);
    motion_tail(c);
}

}  // namespace

// The reaction step; `loaded`: from 060A2B88 on (R4 = the reaction byte, R14 the actor, the frame
// pushed). Negative points on the floor end any reaction in action 64, reaction 184 in action 184;
// everything else goes to GAME.BIN's reaction dispatcher.
// 060A2B52: the reaction step of actor R4: action 192 from actions 96 to 98 with a negative X
// acceleration and the button 0x0004 newly pressed, then the pending reaction, by a tail jump.
// 060A2B88: the reaction step from the pending reaction on (R4 = the reaction byte).
SH2_INNER(st082_reaction, 0x060A2B52u, 0x060A2B88u)
void st082_reaction(sh2_ctx *c, uint32_t entry) {
    const bool loaded = entry == 0x060A2B88u;
    if (!loaded) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[0] = rd8(c->r[14] + act::ACTION);
        if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st082::F_0609EC2E, 0x060A2B82u);
        }
        c->r[4] = rd8(c->r[14] + act::REACTION);
    }
    uint32_t to = game::F_06069540;
    if (c->r[4] != 0) {
        const uint32_t a = c->r[14];
        if ((int32_t)rds16(a + act::POINTS) < 0 && rd32(a + act::HEIGHT) == rd32(a + act::FLOOR))
            to = st082::F_0609EC86;
        else if (c->r[4] == 184)
            to = st082::F_0609EBFA;
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}

// 060A29AE: the motion step of actor R4: the modes 26 to 47 through the table's call sites, the others
// through GAME.BIN's motion step; then the common tail.
SH2_ENTRY void st082_060A29AE(sh2_ctx *c) {
    motion(c);
}
// 060A2A36: the motion step's common tail (R14 the actor, the frame pushed).
SH2_ENTRY void st082_060A2A36(sh2_ctx *c) {
    motion_tail(c);
}
