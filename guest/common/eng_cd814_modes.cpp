// Kind 060CD814 (the flyer): the motion step and the kind's own modes. The step pulses the display scale
// on frame 1 of the slowed fall (action 178), runs the mode (26 the dives, 27 the hops, 28 the flying
// dashes, any other the shared step) and re-runs the reaction checks when asked. The modes stand still
// before their moving frame (3; the dash moves on frame 5 only).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// x moved by the x speed: added at facing 0, subtracted otherwise.
void cd_move_x(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? vx : 0u - vx));
}

constexpr struct {
    uint8_t mode;
    uint32_t fn, ret;
} CD_MODES[] = {
    {26, vs::F_060CDC0C, 0x060CE4AEu}, {27, vs::F_060CDC8C, 0x060CE4B8u}, {28, vs::F_060CDD40, 0x060CE4C2u}};
constexpr uint32_t CD_SHARED = vs::F_0606A534, CD_SHARED_RET = 0x060CE4CCu;

}  // namespace

// 060CE458: the motion step. Action 178 on frame 1: the pulse of the display block (+120, amplitude 16,
// angle step 64); else both scale words 0x0100. Then the mode's routine; then, with the re-run flag 1,
// the reaction checks and the flag cleared.
SH2_BODY(eng_060CE458, vs::F_060CE458)
void eng_060CE458(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CDC8C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
        GCALL_ARGS(c, img(m, vs::F_060700D2), img(m, 0x060CE47Cu), c->r[14] + act::POS, 16u, 64u);
    } else {
        c->r[2] = 0x0100;
        wr16(c->r[14] + act::STRETCH_X, c->r[2]);
        wr16(c->r[14] + act::STRETCH_Y, c->r[2]);
    }
    {
        uint32_t fn = img(m, CD_SHARED), ret = img(m, CD_SHARED_RET);
        c->r[0] = rd8(c->r[14] + act::MOTION);
        for (const auto &k : CD_MODES)
            if (c->r[0] == k.mode) fn = img(m, k.fn), ret = img(m, k.ret);
        c->r[4] = c->r[14];
        GCALL(c, fn, ret);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CE3F2), img(m, 0x060CE4DCu));
        c->r[2] = 0;
        wr8(c->r[14] + act::RERUN, c->r[2]);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060CDC0C: mode 26, the dives (no frame): from frame 3 on, x by the x speed, the y speed by its
// acceleration, y by the y speed; at or below the ground (signed) the object is put on it and lands
// (a jump).
SH2_BODY(eng_060CDC0C, vs::F_060CDC0C)
void eng_060CDC0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) < 3) RTS(c);
    cd_move_x(a);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 060CDC8C: mode 27, the hops: from frame 3 on, while rising the x speed slows (held at 0 once it is 0
// or less), x and y move, no ground test; at the top the slowed fall from rest (178 in mode 5, gravity
// 1/64).
SH2_BODY(eng_060CDC8C, vs::F_060CDC8C)
void eng_060CDC8C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CDC8C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) >= 3) {
        if ((int32_t)rd32(c->r[14] + act::VHEIGHT) < 0) {
            const uint32_t vx = rd32(c->r[14] + act::VX);
            c->r[2] = (int32_t)vx <= 0 ? 0u : vx + rd32(c->r[14] + act::AX);
            wr32(c->r[14] + act::VX, c->r[2]);
            cd_move_x(c->r[14]);
            wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        } else {
            GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060CDCFEu), c->r[14]);
            GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x060CDD04u), c->r[14]);
            wr8(c->r[14] + act::ACTION, 178);
            wr8(c->r[14] + act::MOTION, 5);
            wr8(c->r[14] + act::CROUCH, 0);
            wr32(c->r[14] + act::AHEIGHT, 0x00000400u);
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060CDD40: mode 28, the flying dashes (no frame). On frame 5: the held 0x10 climbs and 0x20 sinks by
// 0.5 (each tested against +-4.0 before the step), x and y move, and a contact bit (0x07 of +284) moves
// the animation on (timer 0, frame + 1). Every call: y held at the ground; at the animation's end a fall
// in the air, else onto the ground and the landing (jumps).
SH2_BODY(eng_060CDD40, vs::F_060CDD40)
void eng_060CDD40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0xFFFF8000u);
        if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x00008000u);
        cd_move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) RTS(c);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, img(m, vs::F_0606BE84));
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, img(m, vs::F_0606BDB8));
}
