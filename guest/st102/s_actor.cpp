// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the scales of a running actor, the set-up by kind with its common end, and the routine's
// exits (the placement with the widened cull and the drawing, the next task state, the removal, the
// plain return). One guest routine with many entries: one body, entered at a label. The frame body
// that a running actor goes on to lies at 060985E4 and 0609864E.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0609A4E8(sh2_ctx *c);

// 060993F0: the plain exit's last pops (R13, R14) and the return.
SH2_SAME(0x060993F0, vs_0609A4E8)

namespace {

constexpr uint32_t EMPTY = st102::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85;
constexpr int16_t SETUP_NONE = 878;  // the offset of the common end itself
constexpr uint32_t HELD = k0::STORY_PAUSE;

const stage_kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0}, {216, game::F_06080FA0, 0}, {296, st102::F_06099AE8, 0},
    {326, game::F_06085E10, 0}, {336, game::F_060898B8, 0}, {588, game::F_0608A8E4, 0},
    {658, game::F_0608D824, 0}, {668, game::F_0608403C, 0},
};
// 872 is the case just before the common end: its call returns there.
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);

// The start of the set-up case of displacement d; its call returns to start + 6.
uint32_t case_at(int16_t d) {
    return st102::SETUP_BASE + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098110u,
    E_SETUP_END = 0x06098582u,
    E_DRAW = 0x06099336u,
    E_ADVANCE = 0x06099378u,
    E_REMOVE = 0x060993A8u,
    E_REMOVE_TABLES = 0x060993B8u,
    E_EXIT = 0x060993E2u,
};

}  // namespace

// 06098110: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers (R4 = the hold byte's address) and dispatches on the task state.
// 06098582: the set-up's attributes, R2 = the signed party byte of the actor's slot (a computer's from
// its parameters, a player's from the character record), then the next task state.
// 06099336: the draw exit, R3 = the draw word, R5 and R6 the position and animation blocks: the
// placement, then the drawing inside the screen widened by the margin on every side but the bottom.
// 06099378: the next task state, then the plain exit.
// 060993A8: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed. 060993B8: from the actor table's entry on, R3 = its address, R4 = 4 x the slot.
// 060993E2: the plain exit: the frame popped, the return.
SH2_INNER(st102_actor, 0x06098110u, 0x06098582u, 0x06099336u, 0x06099378u, 0x060993A8u, 0x060993B8u,
          0x060993E2u)
void st102_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, low = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP_END: goto setup_end;
    case E_DRAW: goto draw;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_REMOVE_TABLES: goto remove_tables;
    case E_EXIT: goto exit;
    }
    push_saves(c, st102::SAVES_06098110);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609817Cu);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[0] = rds16(st102::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_tail;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(d) + 6);

    // The common end of the set-up: the response word, the attributes (a computer's or a player's).
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[2] = rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT));
setup_end:
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609858Cu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098596u);
    goto advance;

    // State 1: the scales, then the frame body, or while the actors are held only the frame's look and
    // the drawing.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985ACu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985C4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(HELD) != 0) {
        wr16(c->r[14] + act::FLIP,
             ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4) & 0xFF0u);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
        c->r[0] = act::COLOUR;
        c->r[3] = rds16(c->r[14] + act::COLOUR);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto draw;
    }
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] < 0) {
        c->r[3] = k0::F_0601B7A4;
        c->t = 0;
        GJUMP(c, st102::F_0609864E);
    }
    c->r[1] = c->r[4];
    c->r[2] = k0::F_0601B7A4;
    c->t = 1;
    GJUMP(c, st102::F_060985E4);

    // The draw exit: the draw word, the placement, the cull (all bounds exclusive, the lower one shared by
    // X and Y and widened like the sides), the drawing by a tail jump when the sprite is inside.
draw:
    wr16(c->r[14] + act::DRAW_WORD, c->r[3]);
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099340u);
    low = -64 - sh2_wide_x;
    c->r[3] = (uint32_t)low;
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[0] = (uint32_t)x;
    if (x <= low || x >= (int32_t)c->r[1]) goto exit;
    c->r[2] = 480;
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    c->r[0] = (uint32_t)y;
    if (y <= low || y >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st102::SAVES_06098110);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = rds16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
remove_tables:
    wr32(c->r[3], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993CAu);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st102::SAVES_06098110);
    GJUMP(c, c->r[2]);

    // The plain exit: MACL, PR and R8 to R12, then the shared last pops and the return.
exit:
    c->macl = pop(c);
    c->pr = pop(c);
    for (int r = 8; r <= 12; ++r) c->r[r] = pop(c);
    vs_0609A4E8(c);
}
