// Fighter kind B's per-frame steps: the reaction step (the action-192 input check in front, reaction 184
// the kind's own setter, any other GAME.BIN's dispatcher), the command recognisers (the standard ones,
// then slots 8 to 11 and 14 to 17), the check-flag step (the movement, command, ground and air checks by
// the flag byte, read afresh before each test) and the motion step (the life-point refill and the pose
// copy by the tick counter, the motion mode by a chain of tests, the checks again when asked for), and
// the charged beam's shared return tail. Return points the code does not give are chosen inside each
// routine, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

void st03vs_0609C19C(sh2_ctx *c);
void st183_0609C78A(sh2_ctx *c);

// 0609C7EC: motion mode 27 (the straight dive), 0609C846: motion mode 29 (the arc from frame 5): the
// plain bodies other stages have.
SH2_SAME(0x0609C7EC, st03vs_0609C19C)
SH2_SAME(0x0609C846, st183_0609C78A)

namespace {

// The kind's recognisers past the standard ones: slot, sequence table (GAME.BIN data), return point.
struct recogniser {
    uint32_t slot, table, ret;
};
constexpr recogniser RECOGNISERS[] = {
    {8, 0x06092CBCu, 0x0609D0C6u},  {9, 0x06092CD4u, 0x0609D0CEu},  {10, 0x06092CECu, 0x0609D0D6u},
    {11, 0x06092CFEu, 0x0609D0DEu}, {14, 0x06092E96u, 0x0609D0E6u}, {15, 0x06092EAEu, 0x0609D0EEu},
    {16, 0x06092F4Au, 0x0609D0F6u}, {17, 0x06092F68u, 0x0609D0FEu},
};

// The motion routines by mode, tested in this order.
struct motion {
    uint8_t mode;
    uint32_t routine, ret;
};
constexpr motion MOTIONS[] = {
    {17, st252::F_0609C27E, 0x0609D7E8u}, {26, st252::F_0609C618, 0x0609D7F2u},
    {27, st252::F_0609C7EC, 0x0609D7FCu}, {28, st252::F_0609C57C, 0x0609D806u},
    {29, st252::F_0609C846, 0x0609D810u}, {30, st252::F_0609C93C, 0x0609D81Au},
    {31, st252::F_0609C9D4, 0x0609D824u}, {32, st252::F_0609CA78, 0x0609D82Eu},
};

}  // namespace

// 0609D088: the charged beam's shared tail: byte R14 + R0 = R2, the frame timer = R3, its local word
// dropped, MACL, PR and R8 to R14 popped, return.
SH2_ENTRY void st252_0609D088(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::FRAME_TIMER;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[15] += 4;
    pop_saves(c, st252::SAVES_0609CA78);
    RTS(c);
}
