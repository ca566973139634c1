// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, ending,
// removal), the set-up by kind, and the removal. The main state between the dispatch and the drawing
// tail is the frame step (s_frame.cpp), entered with the X scale's quotient. One guest routine with many
// entries: one body, entered at a label; the pieces that ST042.BIN has with the same code (the drawing
// tail, the next state, the epilogue) are plain bodies in guest/common/stage_st042.cpp. The set-up by
// kind is the stage's own: the kind's box data alone from its directory entry (the other directory
// fields are stored before it), the kind byte taken unsigned, and the stage's own kind table.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100, R4 = the freeze
// byte's address after the prologue.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/st251/s_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The next state and the epilogue (guest/common/stage_st042.cpp).
void st042_06099418(sh2_ctx *c);
void st042_06099482(sh2_ctx *c);

// The epilogue's last part pops R12 to R14 and returns.
SH2_SAME(0x0609948E, demo_0606285C)
// Four kinds' set-ups: their parameter blocks and scales.
SH2_SAME(0x060995C0, st05vs_0609A034)
SH2_SAME(0x0609A1BC, st021_060A220C)
SH2_SAME(0x0609C13C, st013_0609C14C)
SH2_SAME(0x0609DE48, st031_0609959C)
// 0609D24C: a movement choice's button-0x0002 end: R14 popped, action 44 when R7 is set, else 40.
SH2_SAME(0x0609D24C, st101_0609B0E4)

namespace {

constexpr uint32_t EMPTY = st251::EMPTY;
constexpr uint32_t SETUP_KINDS = 85;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

constexpr int16_t SETUP_NONE = 878;

// The start of the case of displacement d from the base; its call returns to start + 6.
uint32_t case_at(int16_t d) {
    return st251::SETUP_BASE + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981B0u,
    E_SETUP = 0x0609820Cu,    // 0609820C: T = not frozen
    E_BY_KIND = 0x06098276u,  // 06098276: R4 = the resource directory, R3 = the kind
    E_SETUP_END = 0x06098524u,
    E_CASE_738 = 0x06098582u,
    E_REMOVE = 0x06099448u,
    E_REMOVE_R4 = 0x0609944Cu,
};

}  // namespace

// 060981B0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the state word.
// 0609820C: the set-up of state 0 when T is set (the actors not frozen), else the return.
// 06098276: the set-up by kind, R3 = the kind: the box data of its directory entry, its set-up case,
// then the common end.
// 06098524: the common end of the set-up: the parameter word, the attributes, state 1.
// 06098582: a set-up case calling the interpreted routine, then the common end.
// 06099448: state 3: the removal.
// 0609944C: the removal with R4 = the slot.
SH2_INNER(st251_actor, 0x060981B0u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x06099448u,
          0x0609944Cu)
void st251_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_BY_KIND: goto by_kind;
    case E_SETUP_END: goto setup_end;
    case E_CASE_738:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(738) + 6);
        goto setup_end;
    case E_REMOVE: goto remove;
    case E_REMOVE_R4: goto remove_r4;
    }
    push_saves(c, st251::SAVES_060981B0);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto next_state;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    c->t = rds8(c->r[4]) == 0;
setup:
    if (!c->t) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098216u);
    stage_actor_defaults(c);
    c->r[3] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    c->r[4] = game::RES_DIR;
    c->r[3] = rds8(c->r[14] + act::KIND);
by_kind:
    c->r[0] = act::BOXES;
    c->r[3] = (c->r[3] & 0xFFu) << 4;
    c->r[4] = game::RES_DIR + c->r[3];
    c->r[3] = rd32(c->r[4] + 8);
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st251::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(st251_kind_tables.setup, d, &k)) GJUMP(c, case_at(d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(d) + 6);
setup_end:
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609862Cu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098636u);
    goto next_state;

    // State 1: the X scale's quotient, then the frame step, which stores it and ends in the drawing
    // tail.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609864Au);
    c->r[1] = act::SCALE_X;
    GJUMP(c, st251::F_0609864E);

    // State 2 (and the end of the set-up): the next state.
next_state:
    st042_06099418(c);
    return;

    // State 3: the slot's entries cleared, the sprite drawn with frame 0, the records freed.
remove:
    c->r[4] = rd8(c->r[14] + act::SLOT);
remove_r4:
    c->r[4] <<= 2;
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099474u);
    c->r[4] = c->r[14];
    pop_saves(c, st251::SAVES_060981B0);
    GJUMP(c, k0::F_060093FA);

exit:
    st042_06099482(c);
}

// 060993B8: the drawing tail, R0 = 93, R3 = the facing byte, R5 = the actor, R6 = its animation block;
// 060993F0: its vertical test; 06099418: the next state, then the return (the code other stages hold).
SH2_SAME(0x060993B8, st042_060993B8)
SH2_SAME(0x060993F0, st042_060993F0)
SH2_SAME(0x06099418, st042_06099418)
// 06099482: the epilogue (the code other stages reach through their copies).
SH2_SAME(0x06099482, st042_06099482)
