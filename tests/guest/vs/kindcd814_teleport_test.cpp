// Kind 060CD814 (the flyer): the teleports, the effect request, the effect object's spawn and handler.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Follows the teleport effect through its whole chain, one link per test: teleport routine,
// request builder, spawn, and the handler that animates and draws the effect. In the first three,
// the next routine in the chain is stubbed or, for the handler, only its address is compared, so a
// failure points at one link. Data moves from the object A into the shared request Q and from
// there into the effect record E. The handler tests skip the spawn and write the fields of E
// directly. The screen test also changes the global sh2_wide_x and has to put it back.
constexpr uint32_t A = GT_SCRATCH;          // the object
constexpr uint32_t E = GT_SCRATCH + 0x400;  // the effect object
constexpr uint32_t Q = vs::SPAWN_REQUEST;
constexpr uint32_t CAMERA_X = vs::CAMERA + cam::X;

// The kernel's signed division (R0 = R1 / R0, toward zero).
void divide(sh2_ctx &c) {
    // Both operands must be cast, because an unsigned division would turn a negative scale into a
    // huge quotient. C++ division drops the fraction toward zero, so -32896 / 256 gives -128, not
    // -129.
    c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]);
}

// The calls in order, the divisions left out.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    // The handler divides while scaling. Leaving those calls out keeps the expected lists to the
    // steps whose order matters.
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601B6A0) v.push_back(c.addr);
    return v;
}

// The teleports: the effect spawned while the object still stands at its old x, then the new x.
TEST(VsKindCD814Teleport, EffectFirstThenTheNewX) {
    // With the camera at 256.0 the three entries must land at 64.0, 256.0 and 448.0. The object's
    // old x of 48.0 matches none of them.
    const struct {
        const char *name;
        uint32_t entry, x;
    } rows[] = {
        {"camera - 192.0", vs::F_060CDB5C, 0x01000000u - 0x00C00000u},
        {"camera", vs::F_060CDB98, 0x01000000u},
        {"camera + 192.0", vs::F_060CDBD0, 0x01C00000u},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_0606D70A);
        uint32_t x_at_spawn = 0;
        // Samples x at the moment of the spawn. Reading it after the run would show only the new
        // place and could not prove the order.
        f.stub(vs::F_060CDB08, [&](sh2_ctx &) { x_at_spawn = f.get32(A + act::X); });
        // Fills the object with a nonzero pattern, so the fields expected to be 0 must really be
        // written. It has to come before the x below, which it would overwrite.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::X, 0x00300000u);
        f.put32(CAMERA_X, 0x01000000u);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606D6E8, vs::F_0606D70A, vs::F_060CDB08}));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(x_at_spawn), gt_hex(0x00300000u));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        // Ranges run from the first byte up to but not including the last. A write to the object
        // outside these five fields fails the test.
        f.expect_ram_only({{A + act::X, A + act::X + 4},
                           {A + act::ACTION, A + act::ACTION + 1},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1},
                           {A + act::CARRY, A + act::CARRY + 4}});
    }
}

// The request: the object's place, no speeds, scale, action 218, colour, facing, heading 0 and depth bias
// - 1; the owner, +40, +48 and +54 keep what the last user left. Then the spawn as a jump.
TEST(VsKindCD814Teleport, RequestFromTheObject) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_060CEC52);
    // All 56 bytes of the request start as 0x77, which makes a field the builder skips
    // recognisable afterwards.
    f.fill(Q, Q + 56, 0x77);
    f.put32(A + act::X, 0x11111111u);
    f.put32(A + act::HEIGHT, 0x22222222u);
    f.put32(A + act::DEPTH, 0x33333333u);
    f.put16(A + act::SCALE, 0x0180);
    f.put16(A + act::BASE_COLOUR, 0x0456);
    // A bias of 0 is the telling input: one less wraps to 0xFFFF in the 16-bit field at Q + 46.
    f.put16(A + act::DEPTH_BIAS, 0);
    f.put8(A + act::FACING, 1);
    f.c.r[4] = A;
    f.run(vs::F_060CDB08);
    ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_060CEC52});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.get32(Q + 0), 0x77777777u);
    EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(f.get32(Q + 8)), gt_hex(0x22222222u));
    EXPECT_EQ(gt_hex(f.get32(Q + 12)), gt_hex(0x33333333u));
    // Six longs, +16 to +36, must be cleared. The spawn copies the same six to E + 136 onward, so
    // leftovers from an earlier request would reach the new effect.
    for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(Q + off), 0u) << off;
    EXPECT_EQ(f.get16(Q + 40), 0x7777u);
    EXPECT_EQ(f.get16(Q + 42), 0x0180u);
    EXPECT_EQ(f.get16(Q + 44), 0u);
    EXPECT_EQ(f.get16(Q + 46), 0xFFFFu);
    EXPECT_EQ(f.get16(Q + 48), 0x7777u);
    EXPECT_EQ(f.get16(Q + 50), 0x0456u);
    EXPECT_EQ(f.get8(Q + 52), 218u);
    // The byte at +53 is left as it was as well.
    EXPECT_EQ(f.get8(Q + 53), 0x77u);
    EXPECT_EQ(f.get8(Q + 54), 0x77u);
    EXPECT_EQ(f.get8(Q + 55), 1u);
}

// The spawn: two records for 212 bytes among 176..527; none free: R0 = 0 and nothing written.
TEST(VsKindCD814Teleport, SpawnCopiesTheRequest) {
    for (uint32_t got : {E, 0u}) {
        SCOPED_TRACE(got ? "room" : "no room");
        guest_fixture f(&vs_module);
        // Answers 2 only for a size of 212. A wrong size yields 99, which then shows up as the
        // record count in R6 of the allocation.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 212 ? 2 : 99; });
        f.stub(k0::F_06009478, [got](sh2_ctx &c) { c.r[0] = got; });
        for (uint32_t fn : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54}) f.stub(fn);
        // The request bytes are all different, 0x10 to 0x47, so a field copied from the wrong
        // offset cannot match. The word at Q + 50, for example, is 0x4243.
        for (uint32_t k = 0; k < 56; ++k) f.put8(Q + k, 0x10 + k);
        // 0x5A lies outside the range of the request bytes, so a field of E that was not copied
        // cannot pass by chance.
        f.fill(E, E + 256, 0x5A);
        f.c.r[4] = Q;
        f.run(vs::F_060CEC52);
        if (got == 0) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            // With no record to be had, neither the request nor the memory at E may change.
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(E));
        ASSERT_EQ(f.calls.size(), 6u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        // The upper limit is exclusive: 528 makes 527 the last number allowed.
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 2u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(vs::F_060CEA90));
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(E));
        // The last three set-up calls get addresses inside the new record, at +76, +100 and +120,
        // not its start.
        EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(E + 76));
        EXPECT_EQ(gt_hex(f.calls[4].r[4]), gt_hex(E + 100));
        EXPECT_EQ(gt_hex(f.calls[5].r[4]), gt_hex(E + 120));
        EXPECT_EQ(f.get16(E + 160), f.get16(Q + 50));
        // From here the request is spread over the record: three position longs to +124, six speed
        // longs to +136, then single fields in an order of their own.
        for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.get32(E + 124 + 4 * k), f.get32(Q + 4 + 4 * k));
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get32(E + 136 + 4 * k), f.get32(Q + 16 + 4 * k));
        EXPECT_EQ(f.get16(E + 164), f.get16(Q + 42));
        EXPECT_EQ(f.get8(E + 86), f.get8(Q + 52));
        EXPECT_EQ(f.get8(E + 196), f.get8(Q + 54));
        EXPECT_EQ(f.get8(E + 187), f.get8(Q + 55));
        EXPECT_EQ(f.get16(E + 176), f.get16(Q + 44));
        EXPECT_EQ(f.get16(E + 174), f.get16(Q + 46));
        EXPECT_EQ(f.get32(E + 8), f.get32(Q + 0));
    }
}

// A running effect placed at (x, y) by the placement: drawn (the jump to the drawer) or not.
struct screen_case {
    const char *name;
    int32_t wide, x, y;
    bool drawn;
};

TEST(VsKindCD814Teleport, EffectDrawnOnlyOnTheWidenedScreen) {
    // The limits themselves are not drawn. Without widening, x must lie between -64 and 384 and y
    // between -64 and 480. A widening of 53 moves the left limit to -117, the right one to 437 and
    // the top one to -117, so the rows sit directly on either side of those numbers.
    const screen_case rows[] = {
        {"53: x -100 drawn", 53, -100, 100, true}, {"53: x -117 not", 53, -117, 100, false},
        {"53: x 436 drawn", 53, 436, 100, true},   {"53: x 437 not", 53, 437, 100, false},
        {"53: y -116 drawn", 53, 10, -116, true},  {"53: y -117 not", 53, 10, -117, false},
        {"0: y -64 not", 0, 10, -64, false},       {"0: y -63 drawn", 0, 10, -63, true},
        {"0: y 479 drawn", 0, 10, 479, true},      {"0: y 480 not", 0, 10, 480, false},
        {"0: x -63 drawn", 0, -63, 10, true},      {"0: x 384 not", 0, 384, 10, false},
    };
    // The widening is a global that outlives the fixture, so its value is kept here and restored
    // after the loop.
    const int32_t saved = sh2_wide_x;
    for (const screen_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        sh2_wide_x = r.wide;  // after the fixture's reset
        f.stub(k0::F_0601B6A0, divide);
        f.stub(vs::F_0606E766);
        f.stub(vs::F_0606E7D6);
        f.stub(vs::F_0606E3B4, [&](sh2_ctx &c) {
            // Overwrites R0 to R7 as a real callee may, so the handler fails if it expects a value
            // in them to survive the placement.
            for (int k = 0; k <= 7; ++k) c.r[k] = 0x0600DE00u + (uint32_t)k;
            // Only the low 16 bits are stored: -117 becomes 0xFF8B, and the handler must read it
            // back as signed.
            f.put16(E + 28, (uint32_t)r.x);
            f.put16(E + 30, (uint32_t)r.y);
        });
        f.stub(k0::F_0600F0A8);
        f.put16(E + 2, 1);
        // Scales are 8.8 numbers, so 0x100 is 1.0.
        f.put16(E + 164, 0x100);
        f.put16(E + 170, 0x100);
        f.put16(E + 172, 0x100);
        f.c.r[4] = E;
        f.run(vs::F_060CEA90);
        const std::vector<uint32_t> want =
            r.drawn ? std::vector<uint32_t>{vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8}
                    : std::vector<uint32_t>{vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4};
        EXPECT_EQ(addrs(f), want);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(E + 16));
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
    sh2_wide_x = saved;
}

// The frame work: scaled sizes, the mirrored x offset (every frame after the decode), flip bits, pattern,
// draw word and angle.
TEST(VsKindCD814Teleport, EffectFrameFields) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        guest_fixture f(&vs_module);
        f.stub(k0::F_0601B6A0, divide);
        f.stub(vs::F_0606E766);
        // Stands in for the frame decode, which writes the x offset anew. The handler then negates
        // it in place for facing 1, so 12 becomes 0xFFF4; without a fresh value each frame the
        // sign would flip back and forth.
        f.stub(vs::F_0606E7D6, [&](sh2_ctx &) {
            f.put16(E + 80, 12);  // the decoded frame's x offset
            // The top bit is set on purpose: the pattern word must come out as 0x0085, not
            // sign-extended to 0xFF85.
            f.put8(E + 91, 0x85);
            f.put8(E + 93, 1);
        });
        f.stub(vs::F_0606E3B4);
        f.stub(k0::F_0600F0A8);
        f.put16(E + 2, 1);
        f.put16(E + 164, 0xFF80);  // -0.5
        f.put16(E + 170, 0x0300);
        f.put16(E + 172, 0x0101);
        f.put8(E + 187, facing);
        f.put16(E + 160, 0x0345);
        f.put16(E + 176, 100);
        f.c.r[4] = E;
        f.run(vs::F_060CEA90);
        EXPECT_EQ(f.get16(E + 166), 0xFE80u);  // -0.5 x 3.0 = -1.5
        EXPECT_EQ(f.get16(E + 168), 0xFF80u);  // -128 x 257 / 256 = -128.5, toward zero
        EXPECT_EQ(f.get16(E + 80), facing ? 0xFFF4u : 12u);
        // With 1 left at E + 93 by the decode stub, facing 0 gives 0x10 and facing 1 gives 0.
        EXPECT_EQ(f.get16(E + 36), (uint32_t)((facing ^ 1) << 4));
        EXPECT_EQ(f.get16(E + 24), 0x85u);
        EXPECT_EQ(f.get16(E + 50), 0x0345u);
        // Mirroring takes the angle from 1024: 1024 - 100 = 924.
        EXPECT_EQ(f.get16(E + 38), facing ? 924u : 100u);
    }
}

// The states: 0 waits while the display pause byte is set, else starts and runs the frame at once; the
// animation's end gives 3 without a draw; 2 becomes 3; 3 draws pattern 0 and frees the run.
TEST(VsKindCD814Teleport, EffectStates) {
    // The paused running row has its end flag set and must still stay in state 1, because the
    // animation step is skipped and the flag is not acted on. When the animation does end, the
    // handler stops right after that step. State 3 keeps its number while it draws once more and
    // frees the record.
    const struct {
        const char *name;
        uint16_t state;
        uint8_t pause, end;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"new, paused", 0, 1, 0, {}, 0},
        {"new: start and frame",
         0,
         0,
         0,
         {k0::F_06005C04, vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8},
         1},
        {"running, paused: no advance", 1, 1, 1, {vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8}, 1},
        {"animation ended", 1, 0, 1, {vs::F_0606E766}, 3},
        {"2 becomes 3", 2, 0, 0, {}, 3},
        {"3: last draw, free", 3, 0, 0, {k0::F_0600F0A8, k0::F_060093FA}, 3},
        {"other state", 7, 0, 0, {}, 7},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(k0::F_0601B6A0, divide);
        for (uint32_t fn :
             {k0::F_06005C04, vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(fn);
        f.put8(k0::STORY_PAUSE, r.pause);
        f.put16(E + 2, r.state);
        // A nonzero pattern beforehand, so that the 0 written in state 3 can be seen.
        f.put16(E + 24, 0x55);
        f.put8(E + 88, r.end);
        // Three consecutive values mark the table entries, so the checks below can tell which
        // entry went to +56, +76 and +100.
        for (uint32_t k = 0; k < 3; ++k) f.put32(vs::CD814_SPRITES + 4 * k, 0x06123400u + k);
        f.c.r[4] = E;
        f.run(vs::F_060CEA90);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(E + 2), r.state_after);
        if (r.state == 3) {
            EXPECT_EQ(f.get16(E + 24), 0u);
            // The two calls take different addresses: the drawer gets the part at E + 16, the free
            // gets the record's start.
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(E + 16));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(E));
        }
        if (r.state == 0 && r.pause == 0) {
            EXPECT_EQ(f.get16(E + 18), 1u);
            EXPECT_EQ(gt_hex(f.get32(E + 56)), gt_hex(0x06123400u));
            EXPECT_EQ(gt_hex(f.get32(E + 76)), gt_hex(0x06123401u));
            EXPECT_EQ(gt_hex(f.get32(E + 100)), gt_hex(0x06123402u));
            EXPECT_EQ(f.get16(E + 84), 0xFFFFu);
            EXPECT_EQ(f.get8(E + 92), 8u);
            // Both scale factors must start at 1.0, since the frame work that follows in the same
            // call already multiplies by them.
            EXPECT_EQ(f.get16(E + 170), 0x100u);
            EXPECT_EQ(f.get16(E + 172), 0x100u);
        }
    }
}

}  // namespace
