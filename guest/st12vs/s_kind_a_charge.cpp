// Fighter kind A's motion mode 28, the charge: while the charge button is held and the animation runs,
// every sub-step at frame 0 spawns a charge object growing with the charge word, a spark on a circle
// around it and four trails through it, and the charge grows by 2; at the button's release or the
// animation's end the release charge is kept and the release action of the variant starts.
//
// Registers from the charge point on: R14 = the actor, R13 = the spawn description, R12 = 256 (then the
// effect request), R11 = the charge point's X, R10 = its height; the word below the saves holds the
// angle's sine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RELEASE = 148, VARIANT = 152;  // s32 the release charge and the release variant
constexpr uint32_t CHARGE = act::MOTION_WORD;     // s32 the charge word

enum charge_entry : uint32_t {
    E_START = 0x0609D0FAu,
    E_SPAWN = 0x0609D1E8u,
    E_SPARK = 0x0609D24Cu,
    E_TRAILS = 0x0609D2FAu,
};

// The direction factor of the facing: -1 for facing 0, +1 for facing 1.
uint32_t dir_of(uint32_t a) {
    return 2 * (uint32_t)rd8(a + act::FACING) - 1;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609D0FA);
}

}  // namespace

// 0609D0FA: motion mode 28 of actor R4 (pushes R14 to R9, PR and MACL and a local word).
// 0609D1E8: the charge object's request from its action byte (R0 = 52, R3 = 11), its spawn, the
// random angle and its sine and cosine.
// 0609D24C: the spark (R3 = the signed division, R4 = 0x200, R1 = the sine, R5 = the cosine), its spawn
// and the horizontal trails.
// 0609D2FA: the vertical trails (R9 = the trail emitter, R12 = the effect request, R2 = the charge
// point's height, R3 = the size), the charge's growth, the return.
SH2_INNER(st12vs_charge, 0x0609D0FAu, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st12vs_charge(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_SPAWN: goto spawn;
    case E_SPARK: goto spark;
    case E_TRAILS: goto trails;
    default: break;
    }
    push_saves(c, st12vs::SAVES_0609D0FA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];

    // The charge's end: the release charge, then the release of the variant (any other keeps charging).
    if (rd8(c->r[14] + act::ANIM_END) == 1 || !(rd16(c->r[14] + act::HELD) & 0x0004u)) {
        wr32(c->r[14] + RELEASE, rd32(c->r[14] + CHARGE) + 0x40u);
        c->r[4] = c->r[14];
        if (rd32(c->r[14] + VARIANT) == 0) {
            leave(c);
            GJUMP(c, st12vs::F_0609C9A8);
        }
        if (rd32(c->r[14] + VARIANT) == 1) {
            leave(c);
            GJUMP(c, st12vs::F_0609C9CA);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 0) {
        leave(c);
        RTS(c);
    }

    // The charge point 38.0 and 40.0 (at scale 1.0) ahead and above, and the size by the charge.
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 256;
    c->r[11] = rd32(c->r[14] + act::X) - rds16(c->r[14] + act::SCALE) * dir_of(c->r[14]) * 0x2600u;
    c->r[10] = rd32(c->r[14] + act::HEIGHT) - rds16(c->r[14] + act::SCALE) * 0x2800u;
    c->macl = rd32(c->r[14] + CHARGE) * rds16(c->r[14] + act::SCALE);
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609D1B6u);
    wr32(c->r[13] + 4, c->r[11]);
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, c->r[0]);
    c->r[0] = 52;
    c->r[3] = 11;

    // The charge object (action 11), then the random angle.
spawn:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609D204u);
    GCALL(c, k0::F_06012336, 0x0609D20Au);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_0601BBBC, 0x0609D212u);
    wr32(c->r[15], c->r[0]);  // the angle, kept over the sine
    c->r[4] = c->r[0];
    GCALL(c, k0::F_06009764, 0x0609D21Cu);
    c->r[1] = c->r[0];
    c->r[4] = rd32(c->r[15]);
    wr16(c->r[15], c->r[1]);
    wr16(c->r[15] + 2, 0);
    GCALL(c, k0::F_06009772, 0x0609D22Cu);
    c->r[5] = c->r[0];
    c->r[1] = rds16(c->r[15]);
    c->r[3] = k0::F_0601B6A0;
    c->r[4] = 0x200;

    // The spark (action 9) at the size's distance on the angle, from the charge point.
spark:
    c->r[9] = c->r[5];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], 0x0609D252u);
    wr32(c->r[15], c->r[0]);
    c->r[1] = c->r[9];
    c->r[0] = 0x200;
    GCALL(c, k0::F_0601B6A0, 0x0609D25Cu);
    c->r[9] = c->r[0];
    c->macl = rd32(c->r[14] + CHARGE) * rds16(c->r[14] + act::SCALE);
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609D26Eu);
    wr16(c->r[13] + 42, c->r[0]);
    c->r[3] = rds16(c->r[13] + 42);
    wr32(c->r[13] + 4, c->r[11] + c->r[3] * rd32(c->r[15]) * 256u);
    wr32(c->r[13] + 8, c->r[10] - c->r[3] * c->r[9] * 256u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609D2ACu);

    // The horizontal trails through the charge point, in two kinds.
    c->r[9] = game::F_0606F9C2;
    c->r[12] = game::EFFECT_REQUEST;
    c->r[3] = rds16(c->r[13] + 42);
    wr32(c->r[12] + 0, c->r[11] + c->r[3] * 0x1000u);
    wr32(c->r[12] + 4, c->r[10]);
    wr32(c->r[12] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[12] + 12, c->r[11] - c->r[3] * 0x1000u);
    wr32(c->r[12] + 16, c->r[10]);
    wr32(c->r[12] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[12] + 26, 4);
    wr16(c->r[12] + 24, 0x18A2);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x0609D2E4u);
    wr16(c->r[12] + 24, 0x18A4);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x0609D2EEu);
    c->r[0] = 42;
    c->r[2] = c->r[10];
    c->r[3] = rds16(c->r[13] + c->r[0]);

    // The vertical trails, then the charge's growth.
trails:
    wr32(c->r[12] + 0, c->r[11]);
    wr32(c->r[12] + 4, c->r[2] - c->r[3] * 0x1000u);
    wr32(c->r[12] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[12] + 12, c->r[11]);
    wr32(c->r[12] + 16, c->r[2] + c->r[3] * 0x1000u);
    wr32(c->r[12] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[12] + 26, 4);
    wr16(c->r[12] + 24, 0x18A2);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x0609D322u);
    wr16(c->r[12] + 24, 0x18A4);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x0609D32Cu);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 2);
    leave(c);
    RTS(c);
}
