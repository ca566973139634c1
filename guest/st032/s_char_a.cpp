// Character A: motion mode 26 (the jump arc of actions 216 and 217 with its landing dust) and mode 27,
// the dash of ST013.BIN. Its action starters and its modes 28 and 29 are held from guest/common
// (stage_held_st032_starters.cpp, stage_held_st032_modes.cpp).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Mode 27 is ST013.BIN's dash, held in guest/common. The set-up of set-up case 296 (0609C010: parameter
// block 0609370C, scale 1.0) is the set-up that ST021.BIN has at the same place before its kind A's
// starters, ST013.BIN's code.
SH2_SAME(0x0609C010, st013_0609AA4C)
SH2_SAME(0x0609C430, st013_0609AE6C)

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the shared spawn_description
constexpr uint32_t LANDED = 282;                // u8 landings of mode 26 (0 while airborne)

}  // namespace

// Motion mode 26. `landing` enters at the dust's description (the fall-through of the height store).
// 0609C318: motion mode 26, R4 = the actor.
// 0609C3CC: mode 26's landing dust, R4 = the actor.
SH2_INNER(st032_mode26, 0x0609C318u, 0x0609C3CCu)
void st032_mode26(sh2_ctx *c, uint32_t entry) {
    const bool landing = entry == 0x0609C3CCu;
    const uint32_t a = c->r[4];
    if (landing) goto dust;
    if (rd8(a + LANDED) != 0) goto ended;
    if (rd8(a + act::FRAME) <= 1) goto ended;
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        if ((int32_t)rd32(a + act::VX) > 0)
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        else
            wr32(a + act::VX, 0);
        if (rd8(a + act::FACING) == 0)
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    } else {
        wr32(a + act::AHEIGHT, 0x3000);
    }
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        goto ended;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + LANDED, rd8(a + LANDED) + 1);
    wr32(DESC + 4, rd32(a + act::X));
    wr32(DESC + 8, rd32(a + act::HEIGHT));
dust:
    wr32(DESC + 12, rd32(c->r[4] + act::DEPTH));
    wr16(DESC + 42, rd16(c->r[4] + act::SCALE));
    wr8(DESC + 55, rd8(c->r[4] + act::FACING));
    wr16(DESC + 46, rd16(c->r[4] + act::DEPTH_BIAS));
    c->r[4] = DESC;
    GJUMP(c, game::F_0607862C);
ended:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
