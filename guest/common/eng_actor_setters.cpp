// Action setters of the actor engine: each puts actor R4 into one action. It resets the action fields,
// clears the speeds (or keeps them, or first carries the forward speed into the carried speed), writes
// the action +86, the motion mode +263 and the crouch flag +272 in that order and does its extra step.
// The carried speed: its capture from the forward speed and the per-frame step that applies and runs
// down both carried speeds.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0606C25C(sh2_ctx *c);

namespace {

enum shape : uint8_t {
    CLEAR,  // reset, speeds cleared
    KEEP,   // reset only: the flight goes on with the current speeds
    CARRY,  // the forward speed carried first, speeds cleared, facing from the pad at the end
};
enum extra : uint8_t {
    X_NONE,
    X_STANDING,  // saved side +261 = side +262 first, air jumps +278 = 0 last
    X_WALK,      // forward speed +136 = the kind's walking speed
    X_JUMP,      // height speed +140 = take-off speed, height acceleration +152 = gravity
    X_FALL,      // animation frame +87 = 1 after the action, +152 = gravity
    X_CONTACT,   // contact word +228 = -1 before the action
};
struct setter {
    uint32_t entry;  // canonical entry
    uint8_t action, mode, crouch;
    shape form;
    extra work;
};

const setter S_0606BAF8{vs::F_0606BAF8, 16, 1, 0, CLEAR, X_STANDING};
const setter S_0606BBA4{vs::F_0606BBA4, 17, 2, 0, CLEAR, X_NONE};
const setter S_0606BB2E{vs::F_0606BB2E, 18, 1, 1, CLEAR, X_NONE};
const setter S_0606BBEC{vs::F_0606BBEC, 19, 2, 1, CLEAR, X_NONE};
const setter S_0606BB54{vs::F_0606BB54, 20, 2, 1, CLEAR, X_NONE};
const setter S_0606BB7C{vs::F_0606BB7C, 21, 2, 0, CLEAR, X_NONE};
const setter S_0606BC14{vs::F_0606BC14, 22, 1, 0, CLEAR, X_WALK};
const setter S_0606BC46{vs::F_0606BC46, 25, 4, 0, CLEAR, X_JUMP};
const setter S_0606BE84{vs::F_0606BE84, 27, 5, 0, CLEAR, X_FALL};
const setter S_0606BEBC{vs::F_0606BEBC, 40, 6, 0, CLEAR, X_CONTACT};
const setter S_0606BEEA{vs::F_0606BEEA, 41, 6, 0, CLEAR, X_CONTACT};
const setter S_0606BF18{vs::F_0606BF18, 42, 6, 0, CLEAR, X_CONTACT};
const setter S_0606BF46{vs::F_0606BF46, 43, 6, 0, CLEAR, X_CONTACT};
const setter S_0606BF74{vs::F_0606BF74, 44, 6, 1, CLEAR, X_CONTACT};
const setter S_0606BFA2{vs::F_0606BFA2, 45, 6, 1, CLEAR, X_CONTACT};
const setter S_0606BFD0{vs::F_0606BFD0, 60, 5, 0, KEEP, X_CONTACT};
const setter S_0606C004{vs::F_0606C004, 160, 2, 0, CARRY, X_NONE};
const setter S_0606C036{vs::F_0606C036, 161, 2, 0, CARRY, X_NONE};
const setter S_0606C068{vs::F_0606C068, 162, 2, 0, CARRY, X_NONE};
const setter S_0606C09A{vs::F_0606C09A, 163, 2, 0, CARRY, X_NONE};
const setter S_0606C0CC{vs::F_0606C0CC, 168, 2, 1, CARRY, X_NONE};
const setter S_0606C0FE{vs::F_0606C0FE, 169, 2, 1, CARRY, X_NONE};
const setter S_0606C150{vs::F_0606C150, 170, 2, 1, CARRY, X_NONE};
const setter S_0606C182{vs::F_0606C182, 171, 2, 1, CARRY, X_NONE};
const setter S_0606C1B4{vs::F_0606C1B4, 176, 5, 0, KEEP, X_NONE};
const setter S_0606C1D6{vs::F_0606C1D6, 177, 5, 0, KEEP, X_NONE};
const setter S_0606C1F8{vs::F_0606C1F8, 178, 5, 0, KEEP, X_NONE};
const setter S_0606C21A{vs::F_0606C21A, 179, 5, 0, KEEP, X_NONE};
const setter S_0606C23C{vs::F_0606C23C, 192, 2, 0, CLEAR, X_NONE};

// Where a setter is entered inside its frame (R14 = the actor): at the speed clear with R4 = the
// actor, at it with R4 set there first, or at the call of the routine at R2 in its place; right after
// its saves (R4 = the actor); at its stores.
enum setter_from : uint8_t { AT_HEAD, AT_CLEAR, AT_CLEAR_R4, AT_CLEAR_R2, AT_SAVED, AT_STORES };

// The setter of row s on actor R4. The calls return inside the routine, one call site after another;
// an inner entry's call returns to `inner_ret` (the module's address).
void action_setter(sh2_ctx *c, const sh2_reloc *m, const setter &s, int from = AT_HEAD,
                   uint32_t inner_ret = 0) {
    uint32_t ret = s.entry + 8;
    if (from == AT_CLEAR_R2) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], inner_ret);
        goto stores;
    }
    if (from == AT_STORES) goto stores;
    if (from == AT_SAVED) goto saved;
    if (from != AT_HEAD) {
        if (from == AT_CLEAR_R4) c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), inner_ret);
        goto stores;
    }
    push_saves(c, vs::SAVES_0606BAF8);
saved:
    c->r[14] = c->r[4];
    if (s.work == X_STANDING) {
        c->r[0] = 262;
        c->r[3] = rd8(c->r[14] + c->r[0]);
        wr8(c->r[14] + act::SAVED_SIDE, c->r[3]);
    }
    if (s.form == CARRY) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    ret += 6;
    if (s.form != KEEP) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, ret));
    }
stores:
    if (s.work == X_CONTACT) {
        c->r[2] = 0xFFFFFFFFu;
        wr32(c->r[14] + act::CONTACT, c->r[2]);
    }
    c->r[2] = s.action;
    wr8(c->r[14] + act::ACTION, c->r[2]);
    if (s.work == X_FALL) {
        c->r[2] = 1;
        wr8(c->r[14] + act::FRAME, c->r[2]);
    }
    c->r[0] = 263;
    c->r[2] = s.mode;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[3] = s.crouch;
    wr8(c->r[14] + c->r[0] + 9, c->r[3]);
    switch (s.work) {
    case X_STANDING:
        c->r[2] = 0;
        wr8(c->r[14] + act::AIR_JUMPS, c->r[2]);
        break;
    case X_WALK:
        c->r[1] = rd32(c->r[14] + act::PARAMS);
        wr32(c->r[14] + act::VX, rd32(c->r[1] + 4));
        break;
    case X_JUMP:
        c->r[1] = rd32(c->r[14] + act::PARAMS);
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[1] + 16));
        wr32(c->r[14] + act::AHEIGHT, rd32(c->r[1] + 20));
        break;
    case X_FALL:
        c->r[1] = rd32(c->r[14] + act::PARAMS);
        wr32(c->r[14] + act::AHEIGHT, rd32(c->r[1] + 20));
        break;
    default: break;
    }
    if (s.form == CARRY) {
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606BAF8);
        GJUMP(c, img(m, vs::F_0606D766));
    }
    pop_saves(c, vs::SAVES_0606BAF8);
    RTS(c);
}

// The setters whose mode timer +180 comes from a point value: the value, which may be negative, from
// +from (s16); the timer = |4 x value| + 60 (low 16 bits); the gauge is spent (+246 = 0), points C kept.
struct timed_setter {
    uint32_t entry;
    uint8_t action, mode;
    uint16_t from;
    bool spend;
};
const timed_setter T_0606D5E4{vs::F_0606D5E4, 9, 23, 246, true};
const timed_setter T_0606D620{vs::F_0606D620, 5, 24, 250, false};
const setter S_0606D656{vs::F_0606D656, 46, 2, 0, CLEAR, X_NONE};
const setter S_0606D67A{vs::F_0606D67A, 52, 1, 0, CLEAR, X_NONE};
const setter S_0606D6C4{vs::F_0606D6C4, 53, 22, 0, CLEAR, X_NONE};

// The timed setter of row s on actor R4: reset, clear, the action, then the timer.
void timed_action_setter(sh2_ctx *c, const sh2_reloc *m, const timed_setter &s) {
    push_saves(c, vs::SAVES_0606BAF8);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, s.entry + 8));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, s.entry + 14));
    c->r[2] = s.action;
    wr8(c->r[14] + act::ACTION, c->r[2]);
    c->r[0] = 263;
    c->r[2] = s.mode;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0] + 9, c->r[3]);
    c->r[4] = (uint32_t)rds16(c->r[14] + s.from) << 2;
    GCALL(c, k0::F_0601BBBC, img(m, s.entry + 34));
    c->r[0] += 60;
    wr16(c->r[14] + act::MODE_TIMER, c->r[0]);
    if (s.spend) {
        c->r[3] = 0;
        wr16(c->r[14] + s.from, c->r[3]);
    }
    pop_saves(c, vs::SAVES_0606BAF8);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0606BAF8, vs::F_0606BAF8)
void eng_0606BAF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BAF8);
}
SH2_BODY(eng_0606BBA4, vs::F_0606BBA4)
void eng_0606BBA4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BBA4);
}
SH2_BODY(eng_0606BB2E, vs::F_0606BB2E)
void eng_0606BB2E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BB2E);
}
SH2_BODY(eng_0606BBEC, vs::F_0606BBEC)
void eng_0606BBEC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BBEC);
}
SH2_BODY(eng_0606BB54, vs::F_0606BB54)
void eng_0606BB54(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BB54);
}
SH2_BODY(eng_0606BB7C, vs::F_0606BB7C)
void eng_0606BB7C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BB7C);
}
SH2_BODY(eng_0606BC14, vs::F_0606BC14)
void eng_0606BC14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BC14);
}
SH2_BODY(eng_0606BC46, vs::F_0606BC46)
void eng_0606BC46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BC46);
}
// 0606BE90: the call of the routine at R2 (the speed clear on the way from 0606BE84), then the fall.
SH2_BODY(eng_0606BE84, vs::F_0606BE84, vs::F_0606BE90)
void eng_0606BE84(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606BE90) {
        action_setter(c, m, S_0606BE84, AT_CLEAR_R2, img(m, 0x0606BE96u));
        return;
    }
    action_setter(c, m, S_0606BE84);
}
SH2_BODY(eng_0606BEBC, vs::F_0606BEBC)
void eng_0606BEBC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BEBC);
}
SH2_BODY(eng_0606BEEA, vs::F_0606BEEA)
void eng_0606BEEA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BEEA);
}
SH2_BODY(eng_0606BF18, vs::F_0606BF18)
void eng_0606BF18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BF18);
}
SH2_BODY(eng_0606BF46, vs::F_0606BF46)
void eng_0606BF46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BF46);
}
SH2_BODY(eng_0606BF74, vs::F_0606BF74)
void eng_0606BF74(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BF74);
}
SH2_BODY(eng_0606BFA2, vs::F_0606BFA2)
void eng_0606BFA2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BFA2);
}
SH2_BODY(eng_0606BFD0, vs::F_0606BFD0)
void eng_0606BFD0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606BFD0);
}
SH2_BODY(eng_0606C004, vs::F_0606C004)
void eng_0606C004(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C004);
}
SH2_BODY(eng_0606C036, vs::F_0606C036)
void eng_0606C036(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C036);
}
// 0606C078: the speed clear with R4 = the actor, then the stores and the tail.
SH2_BODY(eng_0606C068, vs::F_0606C068, vs::F_0606C078)
void eng_0606C068(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C078) {
        action_setter(c, m, S_0606C068, AT_CLEAR, img(m, 0x0606C07Eu));
        return;
    }
    action_setter(c, m, S_0606C068);
}
SH2_BODY(eng_0606C09A, vs::F_0606C09A)
void eng_0606C09A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C09A);
}
SH2_BODY(eng_0606C0CC, vs::F_0606C0CC)
void eng_0606C0CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C0CC);
}
// 0606C114: the stores and the tail after the resets (R14 = the actor).
SH2_BODY(eng_0606C0FE, vs::F_0606C0FE, vs::F_0606C114)
void eng_0606C0FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    action_setter(c, m, S_0606C0FE, entry == vs::F_0606C114 ? AT_STORES : AT_HEAD);
}
// 0606C15E: R4 = the actor, the speed clear, then the stores and the tail.
SH2_BODY(eng_0606C150, vs::F_0606C150, vs::F_0606C15E)
void eng_0606C150(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C15E) {
        action_setter(c, m, S_0606C150, AT_CLEAR_R4, img(m, 0x0606C164u));
        return;
    }
    action_setter(c, m, S_0606C150);
}
// 0606C186: past the saves (R4 = the actor). 0606C1AA: the crouch flag R2 at R14 + R0 + 9 (R0 = 263),
// then the tail to the routine at R3.
SH2_BODY(eng_0606C182, vs::F_0606C182, vs::F_0606C186, vs::F_0606C1AA)
void eng_0606C182(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C1AA) {
        wr8(c->r[14] + c->r[0] + 9, c->r[2]);
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606BAF8);
        GJUMP(c, c->r[3]);
    }
    action_setter(c, m, S_0606C182, entry == vs::F_0606C186 ? AT_SAVED : AT_HEAD);
}
SH2_BODY(eng_0606C1B4, vs::F_0606C1B4)
void eng_0606C1B4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C1B4);
}
SH2_BODY(eng_0606C1D6, vs::F_0606C1D6)
void eng_0606C1D6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C1D6);
}
SH2_BODY(eng_0606C1F8, vs::F_0606C1F8)
void eng_0606C1F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C1F8);
}
SH2_BODY(eng_0606C21A, vs::F_0606C21A)
void eng_0606C21A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606C21A);
}
// 0606C256: the mode R2 at R14 + R0 (R0 = 263), then the crouch flag 0 through its last store (0606C25C,
// byte [R14 + R0] = R3 inside the frame, the leaf vs_0606C25C).
SH2_BODY(eng_0606C23C, vs::F_0606C23C, vs::F_0606C256)
void eng_0606C23C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C256) {
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[3] = 0;
        c->r[0] += 9;
        vs_0606C25C(c);
        return;
    }
    action_setter(c, m, S_0606C23C);
}

SH2_BODY(eng_0606D5E4, vs::F_0606D5E4)
void eng_0606D5E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    timed_action_setter(c, m, T_0606D5E4);
}
SH2_BODY(eng_0606D620, vs::F_0606D620)
void eng_0606D620(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    timed_action_setter(c, m, T_0606D620);
}
// 0606D66E: the shared tail inside the frame: mode +263 = R2, +272 = R3 (R0 = 263).
SH2_BODY(eng_0606D656, vs::F_0606D656, vs::F_0606D66E)
void eng_0606D656(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606D66E) {
        wr8(c->r[14] + c->r[0], c->r[2]);
        wr8(c->r[14] + c->r[0] + 9, c->r[3]);
        pop_saves(c, vs::SAVES_0606BAF8);
        RTS(c);
    }
    action_setter(c, m, S_0606D656);
}
SH2_BODY(eng_0606D67A, vs::F_0606D67A)
void eng_0606D67A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    action_setter(c, m, S_0606D67A);
}
// 0606D6DE: the shared tail inside the frame: +272 = R3 (R0 = 263).
SH2_BODY(eng_0606D6C4, vs::F_0606D6C4, vs::F_0606D6DE)
void eng_0606D6C4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606D6DE) {
        wr8(c->r[14] + c->r[0] + 9, c->r[3]);
        pop_saves(c, vs::SAVES_0606BAF8);
        RTS(c);
    }
    action_setter(c, m, S_0606D6C4);
}

// 0606D726 (canonical): the carried speed +212 of actor R4 is captured from the forward speed +136
// (negated when the actor faces toward smaller X) unless it still carries a whole unit or more, or the
// forward speed is above 16.0 either way.
SH2_BODY(eng_0606D726, vs::F_0606D726)
void eng_0606D726(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606BAF8);
    c->r[14] = c->r[4];
    c->r[0] = rd32(c->r[14] + act::CARRY);
    if ((int32_t)c->r[0] / 0x10000 != 0) {
        pop_saves(c, vs::SAVES_0606BAF8);
        RTS(c);
    }
    c->r[4] = rd32(c->r[14] + act::VX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606D740u));
    c->r[3] = 0x100000;
    if ((int32_t)c->r[0] <= (int32_t)c->r[3]) {
        c->r[3] = rd32(c->r[14] + act::VX);
        if (rd8(c->r[14] + act::FACING) != 0) c->r[3] = 0u - c->r[3];
        wr32(c->r[14] + act::CARRY, c->r[3]);
    }
    pop_saves(c, vs::SAVES_0606BAF8);
    RTS(c);
}

// 0606E06C (canonical): both carried speeds of actor R4 once: each one moves X while its whole part
// (kernel divide by 0x10000) is not 0 and then runs down toward 0: +212 by 0x3000 on the floor and
// 0x1000 in the air, +220 by 0xA000. R5 holds 0x10000 across the two divides.
// 0606E0E0 is entered for the second with R0 = 220 and PR pushed.
SH2_BODY(eng_0606E06C, vs::F_0606E06C, vs::F_0606E0E0)
void eng_0606E06C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606E0E0) goto second;
    push_saves(c, vs::SAVES_0606E06C);
    c->r[5] = 0x10000;
    c->r[1] = rd32(c->r[4] + act::CARRY);
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0606E07Cu));
    if (c->r[0] != 0) {
        wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + rd32(c->r[4] + act::CARRY));
        c->r[2] =
            (int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR) ? 0x3000u : 0x1000u;
        c->r[3] = rd32(c->r[4] + act::CARRY);
        if ((int32_t)c->r[3] > 0) wr32(c->r[4] + act::CARRY, c->r[3] - c->r[2]);
        c->r[3] = rd32(c->r[4] + act::CARRY);
        if ((int32_t)c->r[3] < 0) wr32(c->r[4] + act::CARRY, c->r[3] + c->r[2]);
    }
    c->r[0] = 220;
second:
    c->r[1] = rd32(c->r[4] + c->r[0]);
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0606E0E8u));
    if (c->r[0] != 0) {
        wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + rd32(c->r[4] + act::CARRY2));
        c->r[2] = 0xA000;
        c->r[3] = rd32(c->r[4] + act::CARRY2);
        if ((int32_t)c->r[3] > 0) wr32(c->r[4] + act::CARRY2, c->r[3] - c->r[2]);
        c->r[3] = rd32(c->r[4] + act::CARRY2);
        if ((int32_t)c->r[3] < 0) wr32(c->r[4] + act::CARRY2, c->r[3] + c->r[2]);
    }
    pop_saves(c, vs::SAVES_0606E06C);
    RTS(c);
}
