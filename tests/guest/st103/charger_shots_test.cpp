// The charge-attack kind's projectile motion modes 31, 32 and 33: the end, the spawn moment, the object's
// fields by the variant and the facing, mode 32's effect request and sound, and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest motion routines that release a projectile from an actor, and checks when they
// spawn one and how the new object's record is filled. shots_rig stands in for the allocation
// calls, the random draw and the arithmetic helpers, and gives the actor, object and request
// records different fill bytes. A test sets variant, facing, frame and timer on the actor as
// needed, runs an entry, then reads the object, the request or the call log. The last test enters
// the routines midway and therefore builds the registers and the stack frame itself.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C3000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

struct shots_rig {
    guest_fixture f{&st103_module};
    // block is the address handed out for the new object, 0 for no room; draw is what the
    // random-number stub returns.
    explicit shots_rig(uint32_t block = OBJ, uint32_t draw = 10) {
        // These three helpers take the divisor in R0 and the dividend in R1 and answer in R0:
        // signed quotient, signed remainder, unsigned remainder. They compute real results because
        // mode 32's height depends on a remainder. A zero divisor gives 0, which keeps the host
        // from dividing by zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub_ret(k0::F_06012336, draw);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, block);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00, game::F_0606AA36})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // 0x33 marks the object fields a routine leaves alone, and makes an expected zero the
        // proof of a write.
        f.fill(OBJ, OBJ + 320, 0x33);
        f.fill(Q, Q + 56, 0xEE);
        // In 16.16 fixed point the actor stands at X 256.0, height 128.0 and depth 16.0, the base
        // for the positions expected below.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        for (uint32_t s : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + s, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
    void at(uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    }
    // Drops the arithmetic, the draw and five helper routines from the log, so a row lists just
    // the calls that tell ending, spawning and doing nothing apart.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601B86C &&
                c.addr != k0::F_06012336 && c.addr != game::F_0606CCFC && c.addr != game::F_0606CD04 &&
                c.addr != game::F_0606CD3A && c.addr != game::F_0606CD5C && c.addr != game::F_0606CDB8)
                v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St103ChargerShots, WhenEachModeSpawns) {
    const uint32_t ALLOC = k0::F_060094F4, RUN = k0::F_06009478;
    struct row {
        const char *name;
        uint32_t entry;
        // Goes to ANIM_END. A 1 there wins over the spawn moment: mode 31 at frame 2, timer 0 then
        // makes only the posture call.
        int8_t end;
        uint8_t frame;
        int16_t timer;
        uint32_t block;
        std::vector<uint32_t> want;
    };
    // clang-format off
    const row rows[] = {
        {"31 ends: low posture", 0x060A6C88, 1, 2, 0, OBJ, {game::F_0606AA36}},
        {"31 on frame 2's first tick", 0x060A6C88, 0, 2, 0, OBJ, {ALLOC, RUN}},
        {"31 past the first tick", 0x060A6C88, 0, 2, 1, OBJ, {}},
        {"31 with no room", 0x060A6C88, 0, 2, 0, 0, {ALLOC, RUN}},
        {"32 ends: standing", 0x060A6E0E, 1, 4, 0, OBJ, {game::F_0606AA00}},
        {"32 on tick 28", 0x060A6E0E, 0, 4, 28, OBJ, {ALLOC, RUN, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
        {"32 on tick 30", 0x060A6E0E, 0, 4, 30, OBJ, {}},
        {"32 on tick 32", 0x060A6E0E, 0, 4, 32, OBJ, {}},
        {"32 on frame 3", 0x060A6E0E, 0, 3, 0, OBJ, {}},
        {"33 ends: standing", 0x060A7058, 1, 2, 0, OBJ, {game::F_0606AA00}},
        {"33 on frame 2's first tick", 0x060A7058, 0, 2, 0, OBJ, {ALLOC, RUN, k0::F_060082B4}},
        {"33 on frame 1", 0x060A7058, 0, 1, 0, OBJ, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_rig r(w.block);
        r.f.put8(A + act::ANIM_END, (uint8_t)w.end);
        // Mode 32 spawns on tick 28 here and on tick 4 in its object test, while ticks 30 and 32
        // pass without a spawn. Modes 31 and 33 spawn on frame 2 with the timer at 0.
        r.at(w.frame, w.timer);
        r.run(w.entry);
        EXPECT_EQ(r.addrs(), w.want);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606AA00 || c.addr == game::F_0606AA36 || c.addr == game::F_06077FFC) {
                // A jump made after the frame is popped leaves PR at the sentinel the run began
                // with; an ordinary call would show an address inside the routine.
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
    }
}

TEST(St103ChargerShots, ModeThirtyOneObject) {
    for (const auto &[variant, facing] : {std::pair{0u, 0}, std::pair{1u, 1}}) {
        SCOPED_TRACE(variant);
        shots_rig r;
        r.f.put32(A + act::AX, variant);
        r.f.put8(A + act::FACING, (uint8_t)facing);
        r.at(2, 0);
        r.run(0x060A6C88);
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 0x42u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 6u);
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), facing ? "00E00000" : "01200000")
            << "32.0 along the facing";
        // VX stays positive with facing 1 although X is shifted the other way, so its sign does
        // not follow the facing: 2.0 for variant 0, 6.0 for variant 1.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), variant ? "00060000" : "00020000");
        EXPECT_EQ(r.f.get8(OBJ + act::FRAME_LEN), variant ? 3u : 6u);
        EXPECT_EQ(r.f.get16(OBJ + 182), variant ? 8u : 32u);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0xC0u);
        // The object started as 0x33 bytes, so both longwords must have been cleared by the
        // routine.
        EXPECT_EQ(r.f.get32(OBJ + act::VHEIGHT), 0u);
        EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 0u);
        EXPECT_EQ(r.f.get8(OBJ + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 1u);
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 0x20u);
    }
}

TEST(St103ChargerShots, ModeThirtyTwoObjectAndEffect) {
    shots_rig r(OBJ, 100);  // k = 8 + 100 % 48 = 12
    r.f.put8(A + act::FACING, 1);
    r.at(4, 4);
    r.run(0x060A6E0E);
    EXPECT_EQ(r.f.get8(OBJ + act::KIND), 1u);
    EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 7u);
    EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 4u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "00E00000");
    // At scale 0x100 one unit of k is 1.0, so k = 12 lowers the object from 128.0 to 116.0, or
    // 0x00740000.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x00800000u - 12 * 0x10000));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), "00040000");
    // One more than the actor's 0x20; the effect request gets the same raised value at +46.
    EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 0x21u);
    EXPECT_EQ(r.f.get16(OBJ + 182), 48u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "00E00000");
    EXPECT_EQ(r.f.get16(Q + 50), 0x1840u);
    EXPECT_EQ(r.f.get8(Q + 52), 16u);
    EXPECT_EQ(r.f.get16(Q + 46), 0x21u);
    EXPECT_EQ(r.f.get32(Q + 20), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), "EEEEEEEE") << "the owner as the last user left it";
    const call_rec &spawn = r.f.calls.back();
    // The tail jump to F_06077FFC ends this path and takes the request record in R4.
    EXPECT_EQ(gt_hex(spawn.r[4]), gt_hex(Q));
}

TEST(St103ChargerShots, ModeThirtyThreeDistance) {
    struct row {
        uint32_t variant;
        uint8_t facing;
        uint32_t x;
    };
    // Variants 0 to 2 place the object 64.0, 160.0 and 320.0 from X 256.0, subtracted with facing
    // 1: variant 2 gives 256 - 320 = -64, or 0xFFC00000. Variant 3 matches no distance, so X keeps
    // its fill while the other fields checked are still set.
    const row rows[] = {
        {0, 0, 0x01400000},  {1, 0, 0x01A00000}, {2, 0, 0x02400000},
        {2, 1, 0xFFC00000u}, {1, 1, 0x00600000}, {3, 0, 0x33333333},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.variant * 10 + w.facing);
        shots_rig r;
        r.f.put32(A + act::AX, w.variant);
        r.f.put8(A + act::FACING, w.facing);
        r.at(2, 0);
        r.run(0x060A7058);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 20u);
        EXPECT_EQ(r.f.get8(OBJ + act::FRAME_LEN), 2u);
        EXPECT_EQ(r.f.get32(OBJ + act::VX), 0u);
        EXPECT_EQ(r.f.calls.back().r[4], 31u);
    }
}

// The inner entries with their frames pushed, R13 = the actor, R14 = the object.
TEST(St103ChargerShots, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Longwords in the pushed frame: 3 is R14, R13 and PR, 4 adds MACL, and 5 adds R12 as
        // well.
        int words;
        uint32_t r2, r3, r4;
        uint32_t field, value;
    };
    // The actor's FACING byte is 0, yet both X rows expect a subtraction, of 32.0 and 160.0: at
    // these entries the side is already settled by the state set up here. In the second height row
    // R2 = 0x200 acts as a doubled scale, so 3 units take off 6.0 and leave 122.0.
    const row rows[] = {
        {"31's placement", 0x060A6D60, 4, 2, 0x100, 0, act::X, 0x00E00000},
        {"31's last copies", 0x060A6DF2, 4, 0, 0, 0, act::DEPTH_BIAS, 0x20},
        {"32's height factor", 0x060A6F32, 5, 0, 0, 4, act::HEIGHT, 0x00800000 - 12 * 0x10000},
        {"32 from its height", 0x060A6F38, 5, 0x200, 0, 3, act::HEIGHT, 0x00800000 - 3 * 0x20000},
        {"33's variant 1", 0x060A713E, 3, 0x140000, 1, 0, act::X, 0x00600000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_rig r;
        const uint32_t words[] = {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu};
        const bool macl = w.words != 3;
        // The saved registers go first, less the places for PR and, where present, MACL: 5 words
        // push three registers, 4 and 3 words push two.
        for (int k = 0; k < w.words - (macl ? 2 : 1); ++k) r.f.push_arg(words[k]);
        r.f.push_arg(0xA5A50001u);
        if (macl) r.f.push_arg(0xA5A500AAu);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[13] = A, r.f.c.r[14] = OBJ, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
        r.f.run_raw(w.entry);
        // DEPTH_BIAS is 16 bits wide; a 32-bit read would take in the two bytes after it.
        const uint32_t got = w.field == act::DEPTH_BIAS ? r.f.get16(OBJ + w.field) : r.f.get32(OBJ + w.field);
        EXPECT_EQ(gt_hex(got), gt_hex(w.value));
        if (w.entry != 0x060A713E) {
            EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        }
        // Popping the whole frame raises SP by 4 a word, so 20 bytes for the five-word frames.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4 * (uint32_t)w.words));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

}  // namespace
