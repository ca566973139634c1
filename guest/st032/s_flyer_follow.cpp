// The flying character's leader following: the held pad word (and the run's completed sequences)
// that bring a follower back next to its leader, and the copy of the leader's action 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302;  // completed bytes of the two run sequences

enum : uint32_t {
    // 060A64A8: the leader following, R4 = the control record.
    F_START = 0x060A64A8u,
    // 060A64AA: the leader following with R14 pushed.
    F_PUSHED = 0x060A64AAu,
    // 060A64DC: the copy of the leader's action 1, then the distances.
    F_COPY = 0x060A64DCu,
    // 060A650E: dZ and the choice of the move (R10 = dX).
    F_CHOICE = 0x060A650Eu,
    // 060A6550: the depth button in R1 written, and the exit.
    F_DEPTH_BUTTON = 0x060A6550u,
};

}  // namespace

// R14 = the follower, R13 = the target (the leader), R12 = 1, R11 = the absolute value, R10 = dX,
// R9 = dZ, [R15] = the leader. From 060A6550 R1 = the depth button.
SH2_INNER(st032_follow, 0x060A64A8u, 0x060A64AAu, 0x060A64DCu, 0x060A650Eu, 0x060A6550u)
void st032_follow(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case F_PUSHED: goto pushed;
    case F_COPY: goto copy;
    case F_CHOICE: goto choice;
    case F_DEPTH_BUTTON: goto depth_button;
    default: break;
    }
    push(c, c->r[14]);
pushed:
    push_saves(c, st032::SAVES_060A64A8, 1);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::TARGET);
    wr32(c->r[15], rd32(c->r[4] + 20));
    c->r[12] = 1;
    c->r[11] = k0::F_0601BBBC;
    if (rd32(c->r[15]) == 0 || rd8(rd32(c->r[15]) + act::ACTION) != 1 || rd8(c->r[14] + act::ACTION) != 16)
        goto distances;
copy:
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A64E4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A64EAu, c->r[14]);
    wr8(c->r[14] + act::ACTION, c->r[12]);
    wr8(c->r[14] + act::MOTION, c->r[12]);
    wr8(c->r[14] + act::CROUCH, 0);
distances:
    GCALL_ARGS(c, c->r[11], 0x060A6506u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[10] = c->r[0];
choice:
    GCALL_ARGS(c, c->r[11], 0x060A6518u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    if ((int32_t)c->r[10] < 0x300000) {
        if ((int32_t)c->r[9] < 0x300000) goto leave;
        if ((int32_t)c->r[10] < 0xC3500) goto depth;
    } else if ((int32_t)c->r[9] <= 0x180000) {
        goto along_x;
    }
    GCALL(c, k0::F_06012336, 0x060A653Cu);
    if ((c->r[0] & 0x3Fu) != 0) goto along_x;
depth:
    c->r[1] = 0x8000u;
    if (!((int32_t)rd32(c->r[13] + act::DEPTH) < (int32_t)rd32(c->r[14] + act::DEPTH) &&
          rd32(c->r[13] + act::DEPTH) <= 0x00C00000u))
        c->r[1] = 0x0800u;
depth_button:
    wr16(c->r[14] + act::HELD, c->r[1]);
    goto leave;
along_x:
    if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)rd32(c->r[14] + act::X)) {
        wr16(c->r[14] + act::HELD, 0x0040u);
        if ((int32_t)c->r[10] > 0x800000) wr8(c->r[14] + DONE_3, c->r[12]);
    } else if ((int32_t)rd32(c->r[13] + act::X) > (int32_t)rd32(c->r[14] + act::X)) {
        wr16(c->r[14] + act::HELD, 0x0080u);
        if ((int32_t)c->r[10] > 0x800000) wr8(c->r[14] + DONE_2, c->r[12]);
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A64A8);
    RTS(c);
}
