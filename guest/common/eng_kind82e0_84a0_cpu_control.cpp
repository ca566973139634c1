// The controller tasks of the computer-played fighters of types 82E0 and 84A0. Each frame the task
// ends itself once its fighter has gone (task state 2 or more, or its run freed: the record goes to 48
// on that frame and frees itself, hold byte or not); otherwise, unless the hold byte is set, it clears
// the fighter's pad words and, by its state, starts the fighter (state 0, and for type 82E0 state 1) or
// plays it (state 16): the random target countdown, the movement input toward the target, the nearest
// opponent and the type's move routine (type 82E0 then the guard reaction).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The end test, R4 = the first ending state (48). True when the record went to 48 (then the hold byte
// and the pad clear are skipped); false with the pad words cleared, or with the routine left (hold).
bool gone(sh2_ctx *c, uint32_t end_state) {
    return rd16(c->r[14] + ctl::STATE) < end_state &&
           (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0);
}
void clear_pads(sh2_ctx *c, uint32_t zero) {
    wr16(c->r[13] + act::HELD, zero);
    wr16(c->r[13] + act::PRESSED, zero);
    wr16(c->r[13] + act::CHANGED, zero);
}

// ---- Type 82E0

const sh2_saves &S82 = vs::SAVES_060B8764;   // R14, R13, R12, PR
constexpr uint32_t HEAD82 = vs::F_060B8764;  // the return points lie at fixed distances from it

void leave82(sh2_ctx *c) {
    pop_saves(c, S82);
    RTS(c);
}

// R14 = the record, R13 = its fighter, R12 = 0. State 0 stands the fighter (action 16, mode 2, no x or
// height speed), state 1 clears its speeds first and starts action 12 (mode 2); both run as 16.
void control_82e0(sh2_ctx *c, const sh2_reloc *m) {
    const auto at = [&](uint32_t off) { return img(m, HEAD82 + off); };
    push_saves(c, S82);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (gone(c, c->r[4])) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave82(c);
        clear_pads(c, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave82(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), at(0x5C), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave82(c);
    case 1:
        if (rd16(c->r[13] + act::STATE) == 0) return leave82(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), at(0x7E), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606D70A), at(0x84), c->r[13]);
        wr8(c->r[13] + act::ACTION, 12);
        wr8(c->r[13] + act::MOTION, 2);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave82(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S82);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave82(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), at(0xB6), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, at(0xC0));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, img(m, vs::F_0606D806), at(0xD2), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), at(0xDC), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave82(c);
    GCALL_ARGS(c, img(m, vs::F_060B88C8), at(0xEC), c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S82);
    GJUMP(c, img(m, vs::F_0606DCF0));
}

// ---- Type 84A0

const sh2_saves &S84 = vs::SAVES_060B934C;  // R14, R13, PR
constexpr uint32_t HEAD84 = vs::F_060B934A;

void leave84(sh2_ctx *c) {
    pop_saves(c, S84);
    RTS(c);
}

// R14 = the record, R13 = its fighter, R5 = the ending state 48. State 0 clears the fighter's speeds
// and starts action 12 (mode 2), then runs as 16; there is no state 1. The move routine ends the frame
// as a tail call, without the guard reaction.
void control_84a0(sh2_ctx *c, const sh2_reloc *m) {
    const auto at = [&](uint32_t off) { return img(m, HEAD84 + off); };
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (gone(c, c->r[5])) {
        wr16(c->r[14] + ctl::STATE, c->r[5]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave84(c);
        c->r[0] = 0;
        clear_pads(c, c->r[0]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave84(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), at(0x50), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606D70A), at(0x56), c->r[13]);
        wr8(c->r[13] + act::ACTION, 12);
        wr8(c->r[13] + act::MOTION, 2);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave84(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S84);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave84(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), at(0x80), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, at(0x8A));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, img(m, vs::F_0606D806), at(0x9C), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), at(0xA6), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave84(c);
    c->r[4] = c->r[14];
    pop_saves(c, S84);
    GJUMP(c, img(m, vs::F_060B944C));
}

}  // namespace

// 060B8764: type 82E0's controller task (move routine 060B88C8, then the guard reaction).
SH2_BODY(eng_060B8764, vs::F_060B8764)
void eng_060B8764(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    control_82e0(c, m);
}

// 060B934A: type 84A0's controller task, a push chain: 060B934A sets R5 = 48 (the ending state),
// 060B934C pushes R14 and takes the record into it, 060B9350 pushes R13, 060B9352 PR; the body keeps
// the record in R14 and the ending state in R5.
SH2_BODY(eng_060B934A, vs::F_060B934A, vs::F_060B934C, vs::F_060B9350, vs::F_060B9352)
void eng_060B934A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060B934A) c->r[5] = 48;
    int pushed = 0;
    if (entry == vs::F_060B9350) pushed = 1;
    if (entry == vs::F_060B9352) pushed = 2;
    if (pushed == 0) {
        push_saves(c, S84, 0);
        c->r[14] = c->r[4];
    } else {
        push_saves(c, S84, pushed);
    }
    control_84a0(c, m);
}
