// The fixed target's destruction: the end flag, the bursts of frame 0 every fourth tick, the remains on
// frame 1's first tick (its fields, the rounding of its +156, sound 24 by the tail), no room; the inner
// entries with the frame in place. The start is reached only by the damage step's branch.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

// Checks the routine that plays out the fixed target's destruction, called through this
// declaration for its start and through the fixture for its inner addresses. A rig builds the
// target, the block for the remains and the stubs, and each case then changes a few fields before
// running it. The target's frame, timer and end flag decide between a burst, the remains, a change
// of state and nothing. The tests compare the recorded calls in order, then the shared spawn
// request or the new block.
void st222_destroyed(sh2_ctx *c, uint32_t entry);

namespace {

constexpr uint32_t A = 0x060C1000u, R = 0x060C2000u, D = game::SPAWN_REQUEST;

// The allocation stub captures this, so a rig has to stay where it was constructed and must not be
// copied or moved.
struct destroyed_rig {
    guest_fixture f{&st222_module};
    // Returned by the allocation stub and read at the time of the call, so a test can set it after
    // construction. Zero stands for no room.
    uint32_t block = R;
    destroyed_rig() {
        using namespace game;
        for (uint32_t a : {k0::F_060082B4, F_060787A4, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C,
                           F_0606CDB8, F_0606F434})
            f.stub(a, nullptr);
        // This remainder is signed and the next one unsigned. The difference matters for negative
        // values: -1 % 4 is -1 here, while the same bits taken as unsigned would give 3.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The 3 must reach the allocation as R6, which the next stub checks.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{0xB0, 0x210, 3, game::F_0607B5EA}));
            c.r[0] = block;
        });
        f.fill(A, A + 440, 0);
        // The filler makes untouched fields of the new block recognisable, so an expected zero in
        // it proves a store.
        f.fill(R, R + 320, 0xEE);
        f.put16(A + 164, 0x100);
        f.put16(A + 166, 0x100);
        f.put16(A + 168, 0x100);
        f.put16(A + 174, 5);
        f.put8(A + 259, 9);
        f.put32(A + 124, 0x01000000), f.put32(A + 128, 0x00800000), f.put32(A + 132, 0x00300000);
    }
    // From the start, as the damage step's branch enters it.
    void run_start() {
        f.c.r[4] = A;
        f.c.pr = SH2_SENTINEL_PR;
        // Entry 0 is the routine's start. The call goes straight to the function because the start
        // is not reached through an address of its own.
        st222_destroyed(&f.c, 0);
    }
    // Keeps the order of the calls, not that of the list passed in, so the result can be compared
    // as a sequence.
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(St222FixedTargetDestroyed, Frames) {
    using namespace game;
    // One burst is a sound and three pieces. The remains take an allocation, F_0606F434 and a
    // sound, and both later calls are skipped if the allocation fails.
    const uint32_t SND = k0::F_060082B4, PIECE = F_060787A4, NEW = k0::F_06009478, STATS = F_0606F434;
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t block;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"frame 0, timer 8: a burst", 0, 0, 8, R, {SND, PIECE, PIECE, PIECE}, 0},
        {"frame 0, timer -1: nothing", 0, 0, 0xFFFF, R, {}, 0},
        {"frame 0, timer 6: nothing", 0, 0, 6, R, {}, 0},
        {"frame 1, timer 0: the remains, then sound 24", 1, 0, 0, R, {NEW, STATS, SND}, 0},
        {"frame 1, timer 0 without room: nothing more", 1, 0, 0, 0, {NEW}, 0},
        {"frame 1, timer 1: nothing", 1, 0, 1, R, {}, 0},
        {"the end flag with frame 0, timer 0: only the state", 0, 1, 0, R, {}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        destroyed_rig r;
        r.block = w.block;
        r.f.put8(A + 87, w.frame);
        // The end flag goes with frame 0 and timer 0 in its row, values that would otherwise be
        // due for a burst, so the empty call list shows that the flag is tested first.
        r.f.put8(A + 88, w.end);
        r.f.put16(A + 84, w.timer);
        r.f.random_script({0x25, 0x35});
        const uint32_t top = r.f.c.r[15];
        r.run_start();
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(r.calls_of({SND, PIECE, NEW, STATS}), w.calls);
        EXPECT_EQ(r.f.get16(A + 2), w.state_after);
        for (const call_rec &k : r.f.calls) {
            if (k.addr == SND) {
                EXPECT_EQ(k.r[4], w.frame == 0 ? 0x17u : 24u);
            }
            if (k.addr == PIECE) {
                // All three pieces are spawned from the same request block.
                EXPECT_EQ(k.r[4], D);
            }
        }
    }
}

// The burst's description (draws 0x25 and 0x35: across 5 - 16 = -11, height 0x35 % 48 + 48 = 53) and the
// remains' fields, with the scale's rounding for a negative scale.
TEST(St222FixedTargetDestroyed, BurstAndRemains) {
    destroyed_rig b;
    // 4 is a multiple of four, so the burst is due on this tick.
    b.f.put16(A + 84, 4);
    b.f.put8(A + 187, 1);
    b.f.random_script({0x25, 0x35});
    b.run_start();
    // The 11 is scaled by 0x100 and shifted left by 8, which adds 0x000B0000 and gives 0x010B0000.
    // With byte 187 set to 1, the -11 of the draw ends up on the positive side.
    EXPECT_EQ(gt_hex(b.f.get32(D + 4)), gt_hex(0x01000000u + (11u * 256 << 8)));
    // 53 * 256 << 8 is 0x00350000, so the piece starts at 0x004B0000.
    EXPECT_EQ(gt_hex(b.f.get32(D + 8)), gt_hex(0x00800000u - (53u * 256 << 8)));
    EXPECT_EQ(gt_hex(b.f.get32(D + 12)), "00300000");
    for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(b.f.get32(D + o), 0xC000u) << o;
    EXPECT_EQ(b.f.get8(D + 52), 66u);
    EXPECT_EQ(b.f.get16(D + 50), 0x1840u);
    EXPECT_EQ(b.f.get8(D + 55), 1u);
    EXPECT_EQ(b.f.get16(D + 46), 5u);

    // The word is scale * 32 / 256 rounded toward zero: 256 gives 32, -1 gives -32 / 256 = 0, and
    // -16 gives -512 / 256 = -2. A plain arithmetic shift would turn the middle case into -1.
    struct row {
        uint16_t scale;
        uint32_t word;
    } rows[] = {{0x100, 32}, {0xFFFF, 0}, {0xFFF0, 0xFFFFFFFEu}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.scale);
        destroyed_rig r;
        r.f.put8(A + 87, 1);
        r.f.put16(A + 164, w.scale);
        r.run_start();
        EXPECT_EQ(gt_hex(r.f.get32(R + 156)), gt_hex(w.word));
        EXPECT_EQ(r.f.get8(R + 186), 1u);
        EXPECT_EQ(r.f.get8(R + 86), 11u);
        EXPECT_EQ(r.f.get8(R + 263), 44u);
        EXPECT_EQ(r.f.get16(R + 160), 0x1840u);
        // Always 0x00380000, although the rows change the scale at +164, so this offset does not
        // depend on that field.
        EXPECT_EQ(gt_hex(r.f.get32(R + 128)), gt_hex(0x00800000u - 0x100 * 0x4800));
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(r.f.get32(R + o), 0u) << o;
        EXPECT_EQ(r.f.get16(R + 182), 64u);
        // One more than the target's 5 at +174.
        EXPECT_EQ(r.f.get16(R + 174), 6u);
        EXPECT_EQ(r.f.get16(R + 164), w.scale);
        EXPECT_EQ(r.f.get8(R + 259), 9u);
        EXPECT_EQ(r.f.get8(R + 261), 254u);
        // The word at +8 links the remains back to the target.
        EXPECT_EQ(gt_hex(r.f.get32(R + 8)), gt_hex(A));
    }
}

// Enters past the start with the frame already in place. Each row's regs function supplies what
// the skipped code would have left in registers, and check, where there is one, looks at the
// fields written from there on.
TEST(St222FixedTargetDestroyed, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(destroyed_rig &)> regs;
        std::vector<uint32_t> calls;
        std::function<void(destroyed_rig &)> check;
    };
    using namespace game;
    const row rows[] = {
        {"060A5DE8: the second and third spawns",
         0x060A5DE8u,
         [](destroyed_rig &r) { r.f.c.r[4] = D, r.f.c.r[13] = F_060787A4; },
         {F_060787A4, F_060787A4},
         nullptr},
        {"060A5F08: the rounding of R3 + R2",
         0x060A5F08u,
         [](destroyed_rig &r) { r.f.c.r[3] = 0xFFFFFFE0u, r.f.c.r[2] = 255, r.f.c.r[13] = R; },
         {F_0606F434, k0::F_060082B4},
         [](destroyed_rig &r) { EXPECT_EQ(r.f.get32(R + 156), 0u); }},
        {"060A5F3A: the side bytes and the owner",
         0x060A5F3Au,
         [](destroyed_rig &r) { r.f.c.r[0] = 164, r.f.c.r[13] = R; },
         {F_0606F434, k0::F_060082B4},
         [](destroyed_rig &r) {
             EXPECT_EQ(r.f.get8(R + 259), 9u);
             EXPECT_EQ(r.f.get8(R + 261), 254u);
             EXPECT_EQ(r.f.get16(R + 182), 0xEEEEu) << "the fields before it untouched";
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        destroyed_rig r;
        const uint32_t top = r.f.c.r[15];
        // Three saved registers, the return address, then two more words that the routine has to
        // drop before it can restore the rest.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x06001234u, 0x4D41u, 0u}) r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[12] = 0;
        w.regs(r);
        // Cleared so that the expected 06001234 can only have been loaded from the frame.
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        std::vector<uint32_t> calls;
        // Unfiltered, so a call the row does not list makes it fail.
        for (const call_rec &k : r.f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, w.calls);
        if (w.check) w.check(r);
    }
}

}  // namespace
