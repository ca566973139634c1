// The actor routine's set-up by kind, entered by a jump from its first frame with the routine's nine
// saved registers on the stack, R14 = the actor and R4 = the resource directory: the kind's animation
// and box tables, the kind's set-up case (most kinds the empty routine, ten a parameter block), the
// parameter word, a player's or a computer's attributes, then the state advance.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/actor_parts.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609C5C4: a kind's set-up case: parameter block 0609370C and scale 1.0 (R3 the block, R2 = 0x100).
SH2_SAME(0x0609C5C4, st013_0609AA4C)
// 06099EFC: a kind's set-up case: parameter block 0609408C and scale 1.0.
SH2_SAME(0x06099EFC, st171_0609F410)
// 0609DCC4: a kind's set-up case: parameter block 060939CC and scale 1.0.
SH2_SAME(0x0609DCC4, st153_0609C660)

namespace {

constexpr uint32_t SETUP_KINDS = 85;  // the set-up table holds kinds 0 to 84
constexpr int16_t SETUP_NONE = 878;   // the case that is the common end itself

enum setup_entry : uint32_t {
    // 0609820C: the set-up from its start.
    E_SETUP = 0x0609820Cu,
    // 06098524: set-up case 728 (the empty routine for the actor), then the common end.
    E_CASE_728 = 0x06098524u,
};

}  // namespace

SH2_INNER(st212_setup, 0x0609820Cu, 0x06098524u)
void st212_setup(sh2_ctx *c, uint32_t at) {
    stage_kind_case k{};
    int16_t d = 728;
    if (at == E_CASE_728) goto case_block;
    {
        const uint32_t t = rd8(c->r[14] + act::KIND);
        c->r[3] = 16 * t;
        wr32(c->r[14] + act::ANIM, rd32(c->r[4] + c->r[3] + 4));
        wr32(c->r[14] + act::BOXES, rd32(c->r[4] + c->r[3] + 8));
        c->r[4] += c->r[3];
        if (t >= SETUP_KINDS) goto common_end;
        d = (int16_t)rd16(st212::SETUP_TABLE + 2 * t);
        if (d == SETUP_NONE) goto common_end;
    }
case_block:
    // A case calls its routine for the actor (the call returns 6 bytes in), then goes to the common end.
    if (!stage_table_case(st212_actor::kind_tables.setup, d, &k)) {
        c->r[0] = (uint32_t)(int32_t)d;
        GJUMP(c, st212::SETUP_BASE + (uint32_t)(int32_t)d);
        return;
    }
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], st212::SETUP_BASE + (uint32_t)(int32_t)d + 6);

common_end:
    // The parameter word from the block's +60; a slot whose control byte is negative is no player's.
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        GCALL(c, game::F_0606F474, 0x060985D6u);
    } else {
        GCALL(c, game::F_0606F0E8, 0x060985DEu);
    }
    GJUMP(c, st212::F_060993C4);
}
