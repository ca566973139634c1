// Fighter kind B's three action setters that ST252.BIN also enters past their heads (the set-up and the
// other setters are VS.BIN's type 8AA0's, held): the long leap, the far dive and the charged beam, R4 =
// the actor. A setter keeps the carried speed first where its row says, resets the action fields and
// clears the motion longwords through GAME.BIN, writes the action, the motion mode, the crouch flag 0 and
// the row's speeds (guest/common/stage_leaper.h holds the record work), then returns or ends with a sound
// effect; the beam's setter starts only when 64 points could be spent. Each saves R14 and PR; the return
// points of their calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t K = STAGE_KEEP;
enum kind_b_tail : int { TAIL_RETURN, TAIL_FACE, TAIL_SOUND, TAIL_FACE_SOUND };

struct kind_b_setter {
    stage_setter s;
    kind_b_tail tail;
    uint32_t sound;
};

// The setter's calls past its pushes (`pushed` of the saves already on the stack; the head also sets R14),
// its fields and its end. Only as the last statement of an entry.
void kind_b_start(sh2_ctx *c, const kind_b_setter &k, int pushed) {
    const sh2_saves &S = st252::SAVES_0609BE22;
    push_saves(c, S, pushed);
    c->r[14] = c->r[4];
    const uint32_t e = k.s.entry;
    if (k.s.carry) GCALL_ARGS(c, game::F_0606C62E, e + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, e + (k.s.carry ? 0x12u : 0x0Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, e + (k.s.carry ? 0x1Au : 0x12u), c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k.s, k.s.action, k.s.vx);
    switch (k.tail) {
    case TAIL_RETURN: break;
    case TAIL_FACE:
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606C66E);
    case TAIL_FACE_SOUND: GCALL_ARGS(c, game::F_0606C66E, e + 0x3Cu, a); [[fallthrough]];
    case TAIL_SOUND:
        c->r[4] = k.sound;
        pop_saves(c, S);
        GJUMP(c, k0::F_060082B4);
    }
    pop_saves(c, S);
    RTS(c);
}

//                                             carry  action mode  +136         +140         +148         +152
constexpr kind_b_setter DIVE_FAR{{0x0609C038u, false, 218, 30, 0x000A0000u, 0xFFFB0000u, 0xFFFFE000u,
                                  0x00004000u, true, false, false, false},
                                 TAIL_SOUND,
                                 188};

// The charged beam's setter: 64 points spent first (the low byte of R0 non-zero: too few, nothing
// changes), then the reset, action 225 in mode 32 and its timer word; the crouch flag and the carried
// speed stay. `pushed`: R14 pushed and R14 = R4 already (its second entry).
void beam(sh2_ctx *c, int pushed) {
    const sh2_saves &S = st252::SAVES_0609BE22;
    push_saves(c, S, pushed);
    if (pushed == 0) c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609C256u, c->r[14], 64);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C262u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609C26Au, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 225);
        wr8(a + act::MOTION, 32);
        wr32(a + act::MOTION_WORD, 0x00800000u);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st252_0609C038(sh2_ctx *c) {  // 218 in mode 30, the far dive, with sound 188
    kind_b_start(c, DIVE_FAR, 0);
}
// 0609C058: the far dive's setter from its store of the crouch flag on (R2 = 30 and R0 = 263 stored
// already; R3 = its X speed, R4 = 0, R14 = the actor, R14 and PR pushed).
SH2_ENTRY void st252_0609C058(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::CROUCH, c->r[4]);
    wr32(a + act::VX, c->r[3]);
    wr32(a + act::VHEIGHT, 0xFFFB0000u);
    wr32(a + act::AX, 0xFFFFE000u);
    wr32(a + act::AHEIGHT, 0x00004000u);
    wr32(a + act::CARRY, 0);
    c->r[4] = 188;
    pop_saves(c, st252::SAVES_0609BE22);
    GJUMP(c, k0::F_060082B4);
}
SH2_ENTRY void st252_0609C248(sh2_ctx *c) {  // 225 in mode 32, the charged beam, when 64 points pay
    beam(c, 0);
}
// 0609C24C: the beam's setter past its push of R14 and R14 = R4.
SH2_ENTRY void st252_0609C24C(sh2_ctx *c) {
    beam(c, 1);
}
