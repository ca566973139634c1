// Kind 060CD814 (the flyer): the three teleports and the effect object they leave behind. A teleport
// restarts the action (219 in the shared mode 2), fills the effect request from the object's place,
// spawns the effect there and only then moves the object to the camera's x centre - 192.0, + 0 or
// + 192.0. The effect is a 212-byte task that plays action 218 of the kind's effect sprites at the
// object's old place, scale and facing, drawn while it lies on the widened screen, and frees itself the
// frame after its animation ends (one last draw with pattern 0).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060CDB08: the effect request at R5 = 0x060E1F2C from the object R4 (position, no speeds, scale, action
// 218, colour, facing, heading 0, depth bias - 1; +0, +40, +48 and +54 kept), then the spawn as a jump
// with R4 = the request. No frame.
SH2_BODY(eng_060CDB08, vs::F_060CDB08)
void eng_060CDB08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[5] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[5] + 4, rd32(c->r[4] + act::X));
    wr32(c->r[5] + 8, rd32(c->r[4] + act::HEIGHT));
    wr32(c->r[5] + 12, rd32(c->r[4] + act::DEPTH));
    c->r[2] = 0;
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(c->r[5] + off, c->r[2]);
    wr16(c->r[5] + 42, rd16(c->r[4] + act::SCALE));
    wr8(c->r[5] + 52, 218);
    wr16(c->r[5] + 50, rd16(c->r[4] + act::BASE_COLOUR));
    wr8(c->r[5] + 55, rd8(c->r[4] + act::FACING));
    wr16(c->r[5] + 44, c->r[2]);
    wr16(c->r[5] + 46, rd16(c->r[4] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[5];
    GJUMP(c, img(m, vs::F_060CEC52));
}

namespace {

// A teleport entered at `entry`: the calls return at entry + 0x0A, + 0x10 and + 0x1E.
void cd_teleport(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t dx) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, entry + 0x0Au));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, entry + 0x10u));
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    c->r[2] = 0;
    wr8(c->r[14] + act::CROUCH, c->r[2]);
    wr32(c->r[14] + act::CARRY, c->r[2]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060CDB08), img(m, entry + 0x1Eu));
    wr32(c->r[14] + act::X, rd32(bss(m, vs::CAMERA) + cam::X) + dx);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

}  // namespace

// To the camera's x centre - 192.0.
SH2_BODY(eng_060CDB5C, vs::F_060CDB5C)
void eng_060CDB5C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_teleport(c, m, entry, 0xFF400000u);
}

// To the camera's x centre.
SH2_BODY(eng_060CDB98, vs::F_060CDB98)
void eng_060CDB98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_teleport(c, m, entry, 0);
}

// To the camera's x centre + 192.0.
SH2_BODY(eng_060CDBD0, vs::F_060CDBD0)
void eng_060CDBD0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    cd_teleport(c, m, entry, 0x00C00000u);
}

// 060CEC52: the effect object from the request R4 (R13 = the request, R14 = the object): two records
// for 212 bytes among indices 176 to 527 with the handler 060CEA90; none free: R0 = 0. Then the blocks
// prepared and the request copied; R0 = the object.
SH2_BODY(eng_060CEC52, vs::F_060CEC52)
void eng_060CEC52(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CEC52);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 176u, 528u, img(m, vs::F_060CEA90), img(m, 0x060CEC62u), img(m, 0x060CEC72u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, vs::SAVES_060CEC52);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060CEC84u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060CEC8Eu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060CEC98u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060CECA2u), c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_060CEC52);
    RTS(c);
}

namespace {

const sh2_saves &SFX = vs::SAVES_060CEA90;

void cd_effect_leave(sh2_ctx *c) {
    pop_saves(c, SFX);
    RTS(c);
}

}  // namespace

// 060CEA90: the effect object's handler (R14 = the object, R13 = 0, R12 = 256). State 0 waits while the
// display pause byte is set, then prepares the draw record, the animation and the scales and runs the
// frame at once; 1 runs the frame; 2 becomes 3; 3 draws pattern 0 once more and frees the run. The frame:
// the scaled sizes, the animation advanced unless paused (its end: state 3, not drawn), the frame decoded
// and mirrored by the facing, placed, and drawn when it lies on the widened screen (a jump).
SH2_BODY(eng_060CEA90, vs::F_060CEA90)
void eng_060CEA90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SFX);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 256;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return cd_effect_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, img(m, 0x060CEABCu), c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], bss(m, vs::CD814_SPRITES));
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1u);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); return cd_effect_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x060CEC2Au), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, SFX);
        GJUMP(c, k0::F_060093FA);
    default: return cd_effect_leave(c);
    }
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060CEB16u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060CEB2Eu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, img(m, vs::F_0606E766), img(m, 0x060CEB42u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return cd_effect_leave(c);
        }
    }
    GCALL_ARGS(c, img(m, vs::F_0606E7D6), img(m, 0x060CEB5Eu), c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606E3B4), img(m, 0x060CEB9Au), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return cd_effect_leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, SFX);
    GJUMP(c, k0::F_0600F0A8);
}
