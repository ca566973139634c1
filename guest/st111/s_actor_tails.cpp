// The tails of the stage's actor routine, in its frame (R14 to R8, PR and MACL pushed; R14 = the actor,
// R13 = 0): the sprite placed and drawn when near the visible area, the task state stepped, and the
// removal from the kernel's tables with the records freed.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099406 pops the routine's frame and returns, as VS.BIN's does.
SH2_SAME(0x06099406, vs_0606A50A)

namespace {

enum entry_point : uint32_t {
    E_DRAW = 0x06099336u,
    E_DRAWN = 0x06099380u,
    E_NEXT_STATE = 0x0609939Cu,
    E_REMOVE = 0x060993CCu,
    E_FREE = 0x060993F0u,
};

}  // namespace

// 06099336: the sprite's attributes (R3 = the facing), its placement (R6 = the actor), the screen test.
// 06099380: past the screen test, T = below the screen: drawn unless T.
// 0609939C: the next task state, then the return.
// 060993CC: state 3: the slot's display-task, actor and sub-task entries cleared, the sprite drawn with
// frame 0, then 060993F0.
// 060993F0: the frame popped and R4's task records freed.
SH2_INNER(st111_actor_tails, 0x06099336u, 0x06099380u, 0x0609939Cu, 0x060993CCu, 0x060993F0u)
void st111_actor_tails(sh2_ctx *c, uint32_t e) {
    int32_t x = 0, y = 0, w = 0;
    bool below = false;
    switch (e) {
    case E_DRAW: break;
    case E_DRAWN: below = c->t != 0; goto drawn;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    case E_FREE: goto free;
    }
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) << 4) & 0x0FF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] += act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099354u);
    // Near the visible area: the margin widens every side but the bottom.
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w)) goto exit;
    below = y >= 480;
drawn:
    if (below) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st111::SAVES_06098134);
    GJUMP(c, k0::F_0600F0A8);

next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

remove:
    c->r[0] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993ECu);
    c->r[4] = c->r[14];
free:
    pop_saves(c, st111::SAVES_06098134);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st111::SAVES_06098134);
    RTS(c);
}
