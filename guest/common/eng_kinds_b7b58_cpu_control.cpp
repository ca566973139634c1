// The computer players' main routines of types 8360, 89E0, 8460, 8CE0, 8BE0 and 8760: the handler of an
// actor's control record, run once per frame by the task loop. It ends the record when its actor has
// ended, clears the actor's pad words (unless input is suspended), stands the actor on the record's first
// frame and then plays: a random opponent for the engine's generic computer input (chosen again after a
// random 1 to 1280 frames), the nearest opponent for the type's tactic routine, and for most types the
// guard reaction last. The routines of 89E0, 8460, 8CE0 and 8BE0 are one routine at four addresses that
// differ only in the tactic they call; type 8360's has its own generic input and ends in its tactic.
// Type 8760's has its own frame, a second start state and a walk-out state.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A copy of the main routine: its head, the generic input and the tactic routine it calls, whether the
// tactic is its last step (a tail call without the guard reaction), and the return points of its calls
// as offsets from the head: the restart, the random opponent, the countdown draw, the generic input, the
// nearest opponent and the tactic.
struct cpu_main {
    uint32_t head, input, tactic;
    bool tactic_last;
    uint16_t reset, pick, draw, in, nearest, tactic_ret;
};

const sh2_saves &S = vs::SAVES_060BA57A;  // R14, R13, R12, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// R14 = the record, R13 = its actor, R12 = 0. An actor that has ended (state word 2 or more, or its run
// freed) sends a record below state 48 straight to the dispatch in state 48, whatever the suspend byte;
// otherwise the suspend byte returns at once and the pad words are cleared. State 0 waits for the actor
// and stands it (action 16, motion mode 2, no x or height speed), 16 plays, 48 and 49 free the record,
// any other state only had the pads cleared.
void cpu_main_shape(sh2_ctx *c, const sh2_reloc *m, const cpu_main &k) {
    const auto at = [&](uint32_t off) { return img(m, k.head + off); };
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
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
        c->r[0] = 16;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        return leave(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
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
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, img(m, k.input), at(k.in), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), at(k.nearest), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    if (k.tactic_last) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, k.tactic));
    }
    GCALL_ARGS(c, img(m, k.tactic), at(k.tactic_ret), c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606DCF0));
}

const cpu_main K_060BC562{vs::F_060BC562, vs::F_0606D9AC, vs::F_060BC662, true, 0x54,
                          0x86,           0x90,           0xA8,           0xB2, 0};
const cpu_main K_060BA57A{vs::F_060BA57A, vs::F_0606D806, vs::F_060BA6A4, false, 0x4E,
                          0x84,           0x8E,           0xA8,           0xB2,  0xC4};
const cpu_main K_060C04CC{vs::F_060C04CC, vs::F_0606D806, vs::F_060C05E0, false, 0x4E,
                          0x84,           0x8E,           0xA8,           0xB2,  0xC4};
const cpu_main K_060C2864{vs::F_060C2864, vs::F_0606D806, vs::F_060C2978, false, 0x4E,
                          0x84,           0x8E,           0xA8,           0xB2,  0xC4};
const cpu_main K_060C3D34{vs::F_060C3D34, vs::F_0606D806, vs::F_060C3E48, false, 0x4E,
                          0x84,           0x8E,           0xA8,           0xB2,  0xC4};

// Type 8760's frame: R13 = the record, R14 = its actor, R11 = 48; past the suspend test R12 = 0, R8 = 16,
// R9 = the restart routine, R10 = 2. Its ending test sends the record to 48 and goes on with the suspend
// test and the pad clear, so the record frees itself on that frame unless input is suspended.
const sh2_saves &S8760 = vs::SAVES_060BDF3C;

void leave_8760(sh2_ctx *c) {
    pop_saves(c, S8760);
    RTS(c);
}

void cpu_main_8760(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S8760);
    c->r[13] = c->r[4];
    c->r[11] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < c->r[11] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) return leave_8760(c);
    c->r[12] = 0;
    c->r[8] = 16;
    c->r[9] = img(m, vs::F_0606D6E8);
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    c->r[10] = 2;
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    switch (c->r[0]) {
    case 0:
    case 1:
        // The start: once the actor is active it stands (action 16, motion mode 2, no x or height
        // speed) and the record plays (from 0) or walks out (from 1).
        if (rd16(c->r[14] + act::STATE) == 0) return leave_8760(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[9], c->r[0] == 0 ? img(m, 0x060BDFC8u) : img(m, 0x060BDFEAu), c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, c->r[10]);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16u : 17u);
        return leave_8760(c);
    case 16: break;
    case 17:
        // The walk-out: no input; action 107 becomes 101 in motion mode 1, 101 keeps motion mode 1,
        // standing keeps its frame timer at 0; once the actor is more than 128.0 beyond the smaller-x
        // view edge the actor ends (state word 2) and so does the record.
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[9], img(m, 0x060BE06Cu), c->r[14]);
            GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x060BE072u), c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, 0);
        if ((int32_t)rd32(c->r[14] + act::X) <
            (int32_t)(rd32(bss(m, vs::CAMERA) + cam::EDGE_L) - 0x800000u)) {
            wr16(c->r[13] + ctl::STATE, c->r[11]);
            wr16(c->r[14] + act::STATE, c->r[10]);
        }
        return leave_8760(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S8760);
        GJUMP(c, k0::F_060093FA);
    default: return leave_8760(c);
    }
    // Play: the random opponent's countdown, the generic input against it, the nearest opponent, the
    // tactic and the guard reaction.
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), img(m, 0x060BE01Eu), c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x060BE024u));
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0)
        GCALL_ARGS(c, img(m, vs::F_0606D806), img(m, 0x060BE036u), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606FB20), img(m, 0x060BE03Cu), c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave_8760(c);
    GCALL_ARGS(c, img(m, vs::F_060BE10C), img(m, 0x060BE048u), c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S8760);
    GJUMP(c, img(m, vs::F_0606DCF0));
}

}  // namespace

// 060BA57A: type 89E0's main routine (tactic 060BA6A4).
SH2_BODY(eng_060BA57A, vs::F_060BA57A)
void eng_060BA57A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_shape(c, m, K_060BA57A);
}

// 060BC562: type 8360's main routine (generic input 0606D9AC; ends in its tactic 060BC662).
SH2_BODY(eng_060BC562, vs::F_060BC562)
void eng_060BC562(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_shape(c, m, K_060BC562);
}

// 060BDF3C: type 8760's main routine (tactic 060BE10C; states 1 and 17 walk the actor out of view).
SH2_BODY(eng_060BDF3C, vs::F_060BDF3C)
void eng_060BDF3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_8760(c, m);
}

// 060C04CC: type 8460's main routine (tactic 060C05E0).
SH2_BODY(eng_060C04CC, vs::F_060C04CC)
void eng_060C04CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_shape(c, m, K_060C04CC);
}

// 060C2864: type 8CE0's main routine (tactic 060C2978).
SH2_BODY(eng_060C2864, vs::F_060C2864)
void eng_060C2864(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_shape(c, m, K_060C2864);
}

// 060C3D34: type 8BE0's main routine (tactic 060C3E48).
SH2_BODY(eng_060C3D34, vs::F_060C3D34)
void eng_060C3D34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    cpu_main_shape(c, m, K_060C3D34);
}
