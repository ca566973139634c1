// Routines of the stage that other modules hold with the same code, entered through their plain bodies:
// the common exits and epilogues of the stage's fighter routines, two motion modes of family 2, one of
// family 3 and the guard's tail of its movement check.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

void st231_0609B92A(sh2_ctx *c);  // the end of the effect description: the facing, the depth bias, the pops

// 0609948E: the actor routine's last pops, R10 to R14, and the return.
SH2_SAME(0x0609948E, tvs_0609C618)
// 060999E2: R0 = 0, PR and R14 popped, the return.
SH2_SAME(0x060999E2, vs_060A0BFA)
// 06099BCA: a control task's end: R4 = R14, PR, R12, R13 and R14 popped, then its run freed by a jump.
SH2_SAME(0x06099BCA, st03vs_0609BB5A)
// 0609A20C: family 2's motion mode 26 (a straight dive until the floor); 0609A340: its mode 28 (a flight
// steered by the held up and down bits).
SH2_SAME(0x0609A20C, st03vs_0609C19C)
SH2_SAME(0x0609A340, st03vs_0609C2D0)
// 0609A488: R14 popped, then a jump to the routine in R3.
SH2_SAME(0x0609A488, vs_0609A572)
// 0609AD0C: R9 to R14 popped, the return.
SH2_SAME(0x0609AD0C, vs_0609F8B0)
// 0609B41C: R4 stored at R14 + R0, PR and R14 popped, return (family 3's flight 52 starter's tail).
SH2_SAME(0x0609B41C, vs_0609B4B8)
// 0609B482: R3 stored at R14 + R0, PR and R14 popped, return (family 3's crouch 49 starter's tail).
SH2_SAME(0x0609B482, vs_0606C8B4)
// 0609B480: R0 = 136, the X speed's offset, then 0609B482: the X speed from R3, PR and R14 popped.
SH2_ENTRY void st261_0609B480(sh2_ctx *c) {
    c->r[0] = act::VX;
    vs_0606C8B4(c);
}
// 0609B670: family 3's motion mode 27: the descent by the height speed, landing on the floor.
SH2_SAME(0x0609B670, st153_0609C97C)
// 0609B80E, inside family 3's motion mode 29 (its frame: R14, R13, R12, PR, MACL and 8 bytes of locals;
// R14 = the projectile): the effect description's second half with R0 = 164, R2 = 16, R4 = the
// description and R12 = 0: its scale from the projectile's +164, its action R2 and +54 = R12, its colour
// from the projectile's +160 with 0x1800, the facing and the depth bias, the frame dropped and the effect
// object spawned by a jump.
SH2_ENTRY void st261_0609B80E(sh2_ctx *c) {
    wr16(c->r[4] + 42, rd16(c->r[14] + c->r[0]));
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, c->r[12]);
    c->r[0] = 54;
    c->r[3] = 0x1800;
    wr16(c->r[4] + 50, rd16(c->r[14] + 160) | c->r[3]);
    c->r[1] = rd8(c->r[14] + act::FACING);
    c->r[0] = 55;
    st231_0609B92A(c);
}
// 0609B898: R12, R13 and R14 popped, then a jump to the routine in R2.
SH2_SAME(0x0609B898, tvs_06064BAA)
// 0609BC2C, 0609BFF4: R14 popped, the return.
SH2_SAME(0x0609BC2C, vs_06092A9C)
SH2_SAME(0x0609BFF4, vs_06092A9C)
// 0609C058: inside family 3's movement check, the guard's tail: R14 popped, then action 44 by a jump when
// R7 (the held down bit) is set, else action 40.
SH2_SAME(0x0609C058, st211_0609B4C0)
// 0609C430: R0 = 1, the local word dropped, PR, R12, R13 and R14 popped, the return.
SH2_SAME(0x0609C430, st232_0609B866)
// 0609D6D2: a movement check's tail: walking with no direction held stands (a jump), else R14 popped.
SH2_SAME(0x0609D6D2, st151_06099EC8)
// 0609DA40: R0 = 0 and the return (no routine of the stage reaches it).
SH2_SAME(0x0609DA40, m_0krnl_06016810)
// 0609D8A0: the local word dropped, PR popped, R0 = 1, the return.
SH2_SAME(0x0609D8A0, vs_060A5098)
