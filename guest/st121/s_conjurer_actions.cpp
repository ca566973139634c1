// The conjurer's action setters: each pushes R14 and PR and keeps the actor in R14; the costly ones
// spend their points first and change nothing when they are refused; then GAME.BIN's reset of the action
// fields (and, but for the two release actions, of the speeds), the action, the motion mode, the stance
// and the row's fields. The depth-plane jump picks its target plane from the depth and the held bits.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NONE = 0xEEEEEEEEu;  // a field the setter does not write
constexpr uint32_t TARGET_DEPTH = 156;  // s32 the depth-plane jump's target
constexpr uint32_t PLANE_NEAR = 0, PLANE_MID = 0x00600000u, PLANE_FAR = 0x00C00000u;

struct setter {
    uint32_t at;
    uint32_t points;  // 0: none spent
    bool speeds;      // the speeds reset too
    uint8_t action, mode;
    uint32_t vx, variant;
};

constexpr setter STEP_IN{0x0609DE26u, 0, true, 23, 26, 0x00600000u, NONE};
constexpr setter STEP_OUT{0x0609DE54u, 0, true, 24, 26, 0xFFA00000u, NONE};
constexpr setter BLAST{0x0609DF54u, 0, true, 216, 28, NONE, NONE};
constexpr setter RELEASE_30{0x0609DF9Eu, 0, false, 160, 30, NONE, NONE};
constexpr setter VOLLEY{0x0609DFE8u, 16, true, 218, 32, NONE, NONE};
constexpr setter CONJURE_0{0x0609E01Eu, 32, true, 217, 33, NONE, 0};
constexpr setter CONJURE_1{0x0609E058u, 32, true, 217, 33, NONE, 1};
constexpr setter CONJURE_2{0x0609E0ACu, 32, true, 217, 33, NONE, 2};

// A return point of the k-th call after a setter's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 6 + 4 * k;
}

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609DE26);
    RTS(c);
}

// The setter from its start; only as the last statement of an entry.
void set(sh2_ctx *c, const setter &k) {
    const uint32_t n = k.points ? 1 : 0;
    push_saves(c, st121::SAVES_0609DE26);
    c->r[14] = c->r[4];
    if (k.points) {
        GCALL_ARGS(c, game::F_0606D428, at(k.at, 0), c->r[14], k.points);
        if ((c->r[0] & 0xFFu) != 0) {
            leave(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606C5F0, at(k.at, n), c->r[14]);
    if (k.speeds) GCALL_ARGS(c, game::F_0606C612, at(k.at, n + 1), c->r[14]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (k.vx != NONE) wr32(c->r[14] + act::VX, k.vx);
    if (k.variant != NONE) wr32(c->r[14] + act::AX, k.variant);
    leave(c);
}

}  // namespace

// 0609DE18: the conjurer's parameter block and a scale of 1.0.
SH2_SAME(0x0609DE18, st021_060A220C)

// 0609DE26: action 23, the step in at 96.0 (motion mode 26).
SH2_ENTRY void st121_0609DE26(sh2_ctx *c) {
    set(c, STEP_IN);
}
// 0609DE54: action 24, the step out at -96.0 (motion mode 26).
SH2_ENTRY void st121_0609DE54(sh2_ctx *c) {
    set(c, STEP_OUT);
}

// 0609DE82: action 50, the depth-plane jump (motion mode 27) to the next plane.
// 0609DEA8: the target plane (R5 = 192.0, R6 = 96.0, R7 = 0, R14 = the actor): one plane nearer with the
// depth button or the crouch held, else one farther, wrapping; off the planes none is written.
SH2_INNER(st121_conjurer_plane_jump, 0x0609DE82u, 0x0609DEA8u)
void st121_conjurer_plane_jump(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DEA8u) goto target;
    push_saves(c, st121::SAVES_0609DE26);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609DE82u, 0), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at(0x0609DE82u, 1), c->r[14]);
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[5] = PLANE_FAR, c->r[6] = PLANE_MID, c->r[7] = PLANE_NEAR;
target : {
    const uint32_t d = rd32(c->r[14] + act::DEPTH);
    const bool nearer = (rd16(c->r[14] + act::HELD) & 0x8020u) != 0;
    if (d == c->r[5])
        wr32(c->r[14] + TARGET_DEPTH, nearer ? c->r[6] : c->r[7]);
    else if (d == c->r[6])
        wr32(c->r[14] + TARGET_DEPTH, nearer ? c->r[7] : c->r[5]);
    else if (d == c->r[7])
        wr32(c->r[14] + TARGET_DEPTH, nearer ? c->r[5] : c->r[6]);
}
    leave(c);
}

// 0609DF54: action 216 (motion mode 28).
SH2_ENTRY void st121_0609DF54(sh2_ctx *c) {
    set(c, BLAST);
}

// 0609DF7C: action 160 (motion mode 29), the speeds kept.
// 0609DF96: the byte at R14 + R0 = R2 (R0 = 272, R2 = 0), then PR and R14 popped.
SH2_INNER(st121_conjurer_release, 0x0609DF7Cu, 0x0609DF96u)
void st121_conjurer_release(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DF96u) goto stance;
    push_saves(c, st121::SAVES_0609DE26);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609DF7Cu, 0), c->r[14]);
    wr8(c->r[14] + act::ACTION, 160);
    wr8(c->r[14] + act::MOTION, 29);
    c->r[0] = act::CROUCH, c->r[2] = 0;
stance:
    wr8(c->r[14] + c->r[0], c->r[2]);
    leave(c);
}

// 0609DF9E: action 160 (motion mode 30), the speeds kept.
SH2_ENTRY void st121_0609DF9E(sh2_ctx *c) {
    set(c, RELEASE_30);
}

// 0609DFC0: action 168 (motion mode 31).
// 0609DFD6: past the action's store (R14 = the actor): the mode and the stance.
SH2_INNER(st121_conjurer_low, 0x0609DFC0u, 0x0609DFD6u)
void st121_conjurer_low(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DFD6u) goto mode;
    push_saves(c, st121::SAVES_0609DE26);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609DFC0u, 0), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at(0x0609DFC0u, 1), c->r[14]);
    wr8(c->r[14] + act::ACTION, 168);
mode:
    wr8(c->r[14] + act::MOTION, 31);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c);
}

// 0609DFE8: action 218 (motion mode 32) for 16 points.
SH2_ENTRY void st121_0609DFE8(sh2_ctx *c) {
    set(c, VOLLEY);
}
// 0609E01E, 0609E058, 0609E0AC: action 217 (motion mode 33) for 32 points, its variants 0, 1 and 2.
SH2_ENTRY void st121_0609E01E(sh2_ctx *c) {
    set(c, CONJURE_0);
}
SH2_ENTRY void st121_0609E058(sh2_ctx *c) {
    set(c, CONJURE_1);
}
SH2_ENTRY void st121_0609E0AC(sh2_ctx *c) {
    set(c, CONJURE_2);
}
