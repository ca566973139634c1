// The controller tasks of the computer-played fighters of types 8AA0, AD404, AE278, AF978, B299C and
// B45FC: six copies of one routine that differ only in the move routine they call (and so in their
// return points). Each frame the task clears its fighter's pad words, lets the common movement input
// steer toward a random target (re-chosen at random intervals), lets the type's move routine press
// buttons or mark completed sequences against the nearest opponent, and ends with the guard reaction.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A copy of the controller: its head, its move routine and the return points of its six calls, as
// offsets from the head: the animation reset, the random opponent, the timer draw, the movement input,
// the nearest opponent and the move routine.
struct cpu_ctl {
    uint32_t head, move;
    uint16_t reset, pick, draw, input, nearest, moved;
};

const sh2_saves &S = vs::SAVES_060ACE98;  // R14, R13, R12, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// R14 = the task, R13 = its fighter (+8), R12 = 0, R4 = 48 (the first ending state). A fighter that is
// gone (task state 2 or more, or its run freed) sends a state below 48 to 48 at once, without the idle
// test and with the pad words as they are; otherwise the idle byte returns and the pad words are
// cleared. Then by the state: 0 waits for the fighter and stands it (action 16, mode 2, no x or height
// speed), 16 runs the target countdown (a new random target and a draw & 0x4FF once it has run out), the
// movement input toward the target, the nearest opponent, the move routine and the guard reaction; 48
// and 49 free the task; any other state returns.
void cpu_control(sh2_ctx *c, const sh2_reloc *m, const cpu_ctl &k) {
    const auto at = [&](uint32_t off) { return img(m, k.head + off); };
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), at(k.reset), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), at(k.pick), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, at(k.draw));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, img(m, vs::F_0606D806), at(k.input), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), at(k.nearest), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, img(m, k.move), at(k.moved), c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606DCF0));
}

// The six copies.
const cpu_ctl K_060ACE98{vs::F_060ACE98, vs::F_060ACFC8, 0x5C, 0x8E, 0x98, 0xAA, 0xB4, 0xC4};
const cpu_ctl K_060ADD28{vs::F_060ADD28, vs::F_060ADE3C, 0x5C, 0x8E, 0x98, 0xAA, 0xB4, 0xC4};
const cpu_ctl K_060AF494{vs::F_060AF494, vs::F_060AF5A0, 0x52, 0x86, 0x90, 0xA2, 0xAC, 0xBC};
const cpu_ctl K_060B2270{vs::F_060B2270, vs::F_060B238C, 0x4A, 0x84, 0x8C, 0x9E, 0xA6, 0xB2};
const cpu_ctl K_060B3EB4{vs::F_060B3EB4, vs::F_060B3FC8, 0x5C, 0x8E, 0x98, 0xAA, 0xB4, 0xC4};
const cpu_ctl K_060B54F6{vs::F_060B54F6, vs::F_060B5620, 0x4E, 0x7A, 0x84, 0x98, 0xA6, 0xC2};

}  // namespace

// 060ACE98: type 8AA0's controller task (move routine 060ACFC8).
SH2_BODY(eng_060ACE98, vs::F_060ACE98)
void eng_060ACE98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060ACE98);
}

// 060ADD28: type AD404's controller task (move routine 060ADE3C).
SH2_BODY(eng_060ADD28, vs::F_060ADD28)
void eng_060ADD28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060ADD28);
}

// 060AF494: type AE278's controller task (move routine 060AF5A0).
SH2_BODY(eng_060AF494, vs::F_060AF494)
void eng_060AF494(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060AF494);
}

// 060B2270: type AF978's controller task (move routine 060B238C).
SH2_BODY(eng_060B2270, vs::F_060B2270)
void eng_060B2270(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060B2270);
}

// 060B3EB4: type B299C's controller task (move routine 060B3FC8).
SH2_BODY(eng_060B3EB4, vs::F_060B3EB4)
void eng_060B3EB4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060B3EB4);
}

// 060B54F6: type B45FC's controller task (move routine 060B5620).
SH2_BODY(eng_060B54F6, vs::F_060B54F6)
void eng_060B54F6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_control(c, m, K_060B54F6);
}
