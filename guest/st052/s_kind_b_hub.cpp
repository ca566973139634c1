// Actor kind B's per-frame hooks and action entries: its set-up and motion mode 26 (the same code as
// another stage's kind), the reaction step (one button interrupting actions 96 to 98, then the pending
// reaction), the recognisers (GAME.BIN's common ones, then the kind's slots 8 to 10 and 12 to 15), the
// check routine, the motion step (its own modes 26 to 29, GAME.BIN's for the others) and the entries
// that start its own actions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/s_kind_ab.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 0609D67C: the set-up; 0609D8B2: motion mode 26, the leap; 0609E454 (just before the check routine):
// R0 = 0 and return.
SH2_SAME(0x0609D67C, st012_06099FD0)
SH2_SAME(0x0609D8B2, st012_0609A206)
SH2_SAME(0x0609E454, m_0krnl_06016810)

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

constexpr stage_leaper_setter SET_23{0x0609D68Au, false, 23,   19,    0x00040000u, KEEP,
                                     KEEP,        KEEP,  true, false, false,       false};
constexpr stage_leaper_setter SET_216{0x0609D722u, true,    216,   26,    0x00050000u, 0xFFFB0000u,
                                      0xFFFFC000u, 0x4000u, false, false, false,       false};
constexpr stage_leaper_setter SET_217{0x0609D768u, true,    217,   26,    0x00080000u, 0xFFF80000u,
                                      0xFFFFC000u, 0x3800u, false, false, false,       false};
constexpr stage_leaper_setter SET_218{0x0609D7ECu, false, 218,  27,    0x00040000u, KEEP,
                                      KEEP,        KEEP,  true, false, false,       false};
constexpr stage_leaper_setter SET_219{0x0609D81Eu, false, 219,  28,    0x00040000u, KEEP,
                                      KEEP,        KEEP,  true, false, false,       false};
constexpr stage_leaper_setter SET_220{0x0609D850u, false, 220,  2,     KEEP,  KEEP,
                                      KEEP,        KEEP,  true, false, false, false};

// The resets of an entry that keeps nothing, at its return points `ret` and `ret` + 8; false when a
// callee ended elsewhere.
bool reset(sh2_ctx *c, uint32_t ret) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 8);
    return true;
}

void leave(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609C816);
    RTS(c);
}

// 0609D6D2: action 24's stores past the action: mode 19, posture 0, backing off at 2.0, nothing carried.
void tail_24(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFE0000u);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609D718: the longword R4 at R14 + R0 - 60.
void tail_store(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0] - 60, c->r[4]);
    leave(c);
}

// 0609D8A0: R3 at +86 (R0 = 86), mode R2, posture 0 (R0 = 272 after).
void tail_action(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    c->r[0] = act::CROUCH;
    wr8(c->r[14] + c->r[0], 0);
    leave(c);
}

// The check routine past the push: one reaction per set bit of the check flags, in the kind's order.
void checks(sh2_ctx *c) {
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st052::F_0609DECA, 0x0609E46Eu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st052::F_0609E2A8, 0x0609E47Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    // bit 4 is tested here and has no reaction
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st052::F_0609E08A, 0x0609E49Cu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st052::F_0609E222, 0x0609E4B2u, c->r[14]);
    leave(c);
}

// The slots after GAME.BIN's common recognisers.
const kind_ab_slot SLOTS[] = {
    {game::KIND_A_SLOT10, 8, 0x0609DE92u},   {game::KIND_A_SLOT11, 9, 0x0609DE9Au},
    {game::KIND_A_SLOT8, 10, 0x0609DEA2u},   {game::KIND_A_SLOT12, 12, 0x0609DEAAu},
    {game::KIND_A_SLOT13, 13, 0x0609DEB2u},  {game::CMD_SLOT14_2D3A, 14, 0x0609DEBAu},
    {game::CMD_SLOT15_2D2E, 15, 0x0609DEC2u}};

}  // namespace

SH2_ENTRY void st052_0609D68A(sh2_ctx *c) {
    kind_ab_set(c, SET_23, 0x0609D694u);
}
// 0609D6BC: action 24, its stores past the action in 0609D6D2.
SH2_ENTRY void st052_0609D6BC(sh2_ctx *c) {
    if (!reset(c, 0x0609D6C6u)) return;
    wr8(c->r[14] + act::ACTION, 24);
    tail_24(c);
}
SH2_ENTRY void st052_0609D6D2(sh2_ctx *c) {
    tail_24(c);
}
// 0609D6EE: reaction 184: action 184 in mode 2 on the floor, nothing carried (the last store in 0609D718).
SH2_ENTRY void st052_0609D6EE(sh2_ctx *c) {
    if (!reset(c, 0x0609D6F8u)) return;
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    tail_store(c);
}
SH2_ENTRY void st052_0609D718(sh2_ctx *c) {
    tail_store(c);
}
SH2_ENTRY void st052_0609D722(sh2_ctx *c) {
    kind_ab_set(c, SET_216, 0x0609D72Cu);
}
SH2_ENTRY void st052_0609D768(sh2_ctx *c) {
    kind_ab_set(c, SET_217, 0x0609D772u);
}
SH2_ENTRY void st052_0609D7EC(sh2_ctx *c) {
    kind_ab_set(c, SET_218, 0x0609D7F6u);
}
SH2_ENTRY void st052_0609D81E(sh2_ctx *c) {
    kind_ab_set(c, SET_219, 0x0609D828u);
}
SH2_ENTRY void st052_0609D850(sh2_ctx *c) {
    kind_ab_set(c, SET_220, 0x0609D85Au);
}
// 0609D87C: action 221 (mode 29) when 64 gauge points can be spent; else R0 = GAME.BIN's refusal byte.
SH2_ENTRY void st052_0609D87C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609D888u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        c->r[0] &= 0xFFu;
        return leave(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609D894u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D89Cu);
    c->r[0] = act::ACTION;
    c->r[2] = 29;
    c->r[3] = 221;
    tail_action(c);
}
SH2_ENTRY void st052_0609D8A0(sh2_ctx *c) {
    tail_action(c);
}

// 0609DE7C: the command recognisers of actor R4; 0609DEA8 (the slot-12 call's delay slot) goes on from
// slot 13.
SH2_ENTRY void st052_0609DE7C(sh2_ctx *c) {
    kind_ab_recognisers(c, 0x0609DE86u, SLOTS, 7);
}
SH2_ENTRY void st052_0609DEA8(sh2_ctx *c) {
    kind_ab_slots(c, SLOTS + 4, 3);
}

// 0609E458: the reactions that the check flags of actor R4 select, none while a reaction is pending.
SH2_ENTRY void st052_0609E458(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    checks(c);
}

// 0609E4C6: the motion step: the kind's modes 26 to 29, GAME.BIN's for the others; then the asked-for
// second run of the check routine.
SH2_ENTRY void st052_0609E4C6(sh2_ctx *c) {
    static const kind_ab_mode MODES[] = {{26, st052::F_0609D8B2, 0x0609E4E6u},
                                         {27, st052::F_0609D9C0, 0x0609E4EEu},
                                         {28, st052::F_0609DAA4, 0x0609E4F6u},
                                         {29, st052::F_0609DB8C, 0x0609E4FEu}};
    kind_ab_motion(c, {MODES, 4, 0x0609E506u, st052::F_0609E458, 0x0609E512u});
}

// 0609E524: the reaction step: button 0x0004 during actions 96 to 98 while slowing is action 192; then
// reaction 184's entry or GAME.BIN's switch on the pending reaction.
SH2_ENTRY void st052_0609E524(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL(c, game::F_0606B144, 0x0609E54Cu);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st052::SAVES_0609C816);
    if (c->r[0] == 184) GJUMP(c, st052::F_0609D6EE);
    GJUMP(c, game::F_06069540);
}
