// The motion step of every actor, run from GAME.BIN's table under GAME.BIN's map: the dispatch by the
// image's branch offsets and the modes without a routine of their own.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PARAMS = 0x060C4000;
constexpr uint32_t STEP = 0x0606943C, TABLE = 0x06069458, BASE = 0x06069454;
// GAME.BIN's action setters and effect spawner.
constexpr uint32_t STAND = 0x0606AA00, STANCE = 0x0606AA36, JUMP = 0x0606AB8A, AIR_JUMP = 0x0606ABD6,
                   LAND = 0x0606ACC0, FALL = 0x0606AD8C, EFFECT = 0x06078568;
// Offsets count from BASE, four bytes before the table. The first, 0x38, leads to 0x0606948C,
// which is where the 26 two-byte entries end. In the dispatch test below, modes followed by a
// six-byte gap are those whose jump target is also expected in R3.
const uint16_t OFFSETS[26] = {0x38, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50, 0x54, 0x58, 0x5C, 0x60, 0x64, 0x6A,
                              0x70, 0x76, 0x7C, 0x82, 0x88, 0x8E, 0x94, 0x98, 0x9C, 0xA0, 0xA6, 0xAC, 0xB2};

// An actor at A for the whole motion step: the mode goes into +263 and run() enters at the
// dispatcher. The branch table is written into memory by the constructor, so a test can change an
// entry. Callees are stubbed and looked up in the call log.
struct mover {
    guest_fixture f{&game_module};
    mover(uint8_t mode) {
        for (uint32_t k = 0; k < 26; ++k) f.put16(TABLE + 2 * k, OFFSETS[k]);
        for (uint32_t s : {STAND, STANCE, JUMP, LAND, FALL, EFFECT}) f.stub(s);
        f.stub(AIR_JUMP, [this](sh2_ctx &) { f.put32(A + 140, 0xFFF80000u); });  // a new upward speed
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            // Signed quotient with the divisor in R0, left in R1 as well as in R0.
            c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]);
            c.r[1] = c.r[0];
        });
        f.put8(A + 263, mode);
        f.put32(A + 208, PARAMS);
        // The parameter block holds the two take-off speeds, 3 pixels forward and 2 pixels back.
        f.put32(PARAMS + 8, 0x00030000);
        f.put32(PARAMS + 12, 0x00020000);
        f.put32(A + 124, 0x00100000);
        f.put32(A + 128, 0x00500000);
        f.put32(A + 120, 0x00500000);
        f.put32(A + 136, 0x00010000);
        f.put32(A + 140, 0x00002000);
    }
    void run() {
        f.c.r[4] = A;
        f.run(STEP);
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B6A0) v.push_back(r.addr);
        return v;
    }
};

TEST(MotionStep, DispatchByTheImagesOffsets) {
    struct {
        uint8_t mode;
        uint32_t routine;
        bool r3;
    } rows[] = {{3, 0x06069884, false},  {6, 0x06069C92, false},  {7, 0x06069D9A, false},
                {9, 0x0606A01C, false},  {10, 0x0606A2EE, false}, {11, 0x0606A3D6, true},
                {12, 0x0606A4CE, true},  {13, 0x0606A5A2, true},  {14, 0x0606A5EA, true},
                {15, 0x0606A69C, true},  {16, 0x0606A6FE, true},  {18, 0x0606A7C4, true},
                {19, 0x060698EC, false}, {21, 0x06069A6A, false}, {22, 0x0606A832, true},
                {23, 0x0606A8A4, true},  {24, 0x0606A8DC, true},  {25, 0x0606A94E, true}};
    for (auto &r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        mover m(r.mode);
        // The stub stops each routine at its entry, so the registers are seen as the dispatcher
        // left them: R4 the actor, R0 the offset read, R1 the doubled mode that indexed the table,
        // 6 for mode 3.
        m.f.stub(r.routine);
        m.run();
        ASSERT_EQ(m.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(m.f.calls[0].addr), gt_hex(r.routine));
        EXPECT_EQ(gt_hex(m.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(m.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: it returns to our caller";
        if (r.r3) {
            EXPECT_EQ(gt_hex(m.f.calls[0].r[3]), gt_hex(r.routine));
        }
        EXPECT_EQ(m.f.calls[0].r[0], OFFSETS[r.mode]);
        EXPECT_EQ(m.f.calls[0].r[1], 2u * r.mode);
    }
    {
        SCOPED_TRACE("mode 17 runs the defeat routine of the table");
        mover m(17);
        m.f.put8(A + 88, 1);
        m.run();
        EXPECT_EQ(m.f.get32(A + 124), 0x00110000u);
        EXPECT_EQ(m.f.get16(A + 2), 2u);
    }
    {
        SCOPED_TRACE("an offset of the image that is none of the 26");
        mover m(1);
        // Entry 1 now leads to BASE + 0x200, 0x06069654: the step must add what it reads from the
        // table rather than choose among known targets.
        m.f.put16(TABLE + 2, 0x0200);
        m.f.stub(BASE + 0x200);
        m.run();
        ASSERT_EQ(m.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(m.f.calls[0].addr), gt_hex(BASE + 0x200));
    }
    // 26 is the first mode past the table, and 255 shows that the byte counts as unsigned; as -1
    // it would pass a signed test against the limit.
    for (uint8_t mode : {26, 27, 255}) {
        SCOPED_TRACE("mode " + std::to_string(mode) + ": untouched");
        mover m(mode);
        // Nonzero speeds would move the actor if a mode routine ran after all; the empty range
        // list allows no write.
        m.f.fill(A + 124, A + 160, 0x11);
        m.run();
        EXPECT_TRUE(m.f.calls.empty());
        m.f.expect_ram_only({});
        EXPECT_EQ(m.f.c.r[0], mode);
        EXPECT_EQ(m.f.c.r[1], 26u);
        EXPECT_EQ(m.f.c.t, 1u);
    }
}

TEST(MotionStep, GroundAndFlight) {
    struct {
        const char *name;
        uint8_t mode, facing, anim_end, stance;
        // Mode 1 adds the vertical speed 0x2000 before its floor test. 0x004FE000 reaches
        // 0x00500000 exactly and stays; 0x004FDFFF reaches 0x004FFFFF, one unit short, and falls.
        uint32_t height, floor;
        uint32_t x, h;
        std::vector<uint32_t> calls;
        // A rerun means 1 at +274 and 7 at +273, expected where the mode ends in a stance but not
        // where it falls.
        bool rerun;
    } rows[] = {
        {"mode 1 at the floor stays", 1, 0, 0, 0, 0x004FE000, 0x00500000, 0x00110000, 0x00500000, {}, false},
        {"mode 1 one unit above falls",
         1,
         0,
         0,
         0,
         0x004FDFFF,
         0x00500000,
         0x00110000,
         0x004FFFFF,
         {FALL},
         false},
        {"mode 1 facing left", 1, 1, 0, 0, 0x004FE000, 0x00500000, 0x000F0000, 0x00500000, {}, false},
        {"mode 2 runs on", 2, 0, 0, 0, 0x00100000, 0x00500000, 0x00110000, 0x00102000, {}, false},
        {"mode 2 ends standing", 2, 0, 1, 0, 0x00100000, 0x00500000, 0x00110000, 0x00102000, {STAND}, true},
        {"mode 2 ends in the low stance",
         2,
         0,
         1,
         1,
         0x00100000,
         0x00500000,
         0x00110000,
         0x00102000,
         {STANCE},
         true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mover m(r.mode);
        m.f.put8(A + 187, r.facing);
        m.f.put8(A + 88, r.anim_end);
        m.f.put8(A + 272, r.stance);
        m.f.put32(A + 128, r.height);
        m.f.put32(A + 120, r.floor);
        m.run();
        EXPECT_EQ(gt_hex(m.f.get32(A + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(m.f.get32(A + 128)), gt_hex(r.h));
        EXPECT_EQ(m.callees(), r.calls);
        EXPECT_EQ(m.f.get8(A + 274), r.rerun ? 1u : 0u);
        EXPECT_EQ(m.f.get8(A + 273), r.rerun ? 7u : 0u);
    }
    mover m(0);  // free flight passes through the floor
    // Accelerations go in before the move: the speeds become 0x20000 and 0x102000, and X and
    // height advance by those new values. The height ends at 0x602000, beyond the floor at
    // 0x500000, with no call made.
    m.f.put32(A + 148, 0x00010000);
    m.f.put32(A + 152, 0x00100000);
    m.f.put32(A + 144, 0x00040000);
    m.run();
    EXPECT_EQ(m.f.get32(A + 136), 0x00020000u);
    EXPECT_EQ(m.f.get32(A + 140), 0x00102000u);
    EXPECT_EQ(m.f.get32(A + 124), 0x00120000u);
    EXPECT_EQ(m.f.get32(A + 128), 0x00602000u);
    EXPECT_EQ(m.f.get32(A + 132), 0x00040000u);
    EXPECT_TRUE(m.f.calls.empty());
}

TEST(MotionStep, JumpTakeOff) {
    struct {
        const char *name;
        // 0x0080 means forward only when facing right; facing left it gives the back speed. 0x0040
        // wins when both are held. 0x0010 alone clears the speed, while with nothing held the old
        // 1.0 stays.
        uint16_t held;
        uint8_t facing, anim_end;
        uint32_t speed;
        bool jumps;
    } rows[] = {{"forward, facing right", 0x0080, 0, 0, 0x00030000, false},
                {"forward, facing left", 0x0080, 1, 0, 0x00020000, false},
                {"back, facing right", 0x0040, 0, 0, 0x00020000, false},
                {"both: 0x0040 wins", 0x00C0, 0, 0, 0x00020000, false},
                {"only 0x0010: straight up", 0x0010, 0, 1, 0, true},
                {"nothing held keeps the speed", 0x0000, 0, 1, 0x00010000, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mover m(4);
        m.f.put16(A + 418, r.held);
        m.f.put8(A + 187, r.facing);
        m.f.put8(A + 88, r.anim_end);
        m.run();
        EXPECT_EQ(gt_hex(m.f.get32(A + 136)), gt_hex(r.speed));
        EXPECT_EQ(m.f.get32(A + 124), 0x00100000u) << "no movement";
        EXPECT_EQ(m.callees(), r.jumps ? std::vector<uint32_t>{JUMP} : std::vector<uint32_t>{});
    }
}

TEST(MotionStep, Airborne) {
    struct {
        const char *name;
        uint32_t height;
        uint16_t pressed;
        uint8_t air_jumps, action;
        uint32_t h;
        std::vector<uint32_t> calls;
        bool rerun;
    } rows[] = {
        {"still in the air", 0x00300000, 0, 0, 27, 0x00304000, {}, false},
        {"lands: clamped, landing action", 0x004FF000, 0, 0, 27, 0x00500000, {LAND}, false},
        {"lands in action 60: standing", 0x004FF000, 0, 0, 60, 0x00500000, {STAND}, true},
        {"lands in action 117: standing", 0x004FF000, 0, 0, 117, 0x00500000, {STAND}, true},
        {"press without air jumps is ignored", 0x00300000, 0x0010, 0, 27, 0x00304000, {}, false},
        {"air jump, landing test the same frame",
         0x004FF000,
         0x0010,
         1,
         27,
         0x00500000,
         {AIR_JUMP, LAND},
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mover m(5);
        m.f.put32(A + 128, r.height);
        // The downward acceleration doubles the speed to 0x4000 before the move, so 0x00300000
        // becomes 0x00304000, and 0x004FF000 becomes 0x00503000, which is then set back to the
        // floor.
        m.f.put32(A + 152, 0x00002000);
        m.f.put16(A + 420, r.pressed);
        // The air jump spends no frame of its own: the move has used the old speed when the setter
        // supplies -8.0, and the landing test still follows. Moving by -8.0 at once would take
        // 0x004FF000 to about 0x0047F000, well above the floor, with no landing.
        m.f.put8(A + 278, r.air_jumps);
        // Landing in 27 calls the landing action, while 60 and 117 go straight to standing and set
        // the rerun flag.
        m.f.put8(A + 86, r.action);
        m.run();
        EXPECT_EQ(gt_hex(m.f.get32(A + 128)), gt_hex(r.h));
        EXPECT_EQ(m.callees(), r.calls);
        EXPECT_EQ(m.f.get8(A + 274), r.rerun ? 1u : 0u);
    }
}

TEST(MotionStep, GuardingSlide) {
    struct {
        const char *name;
        uint16_t held;
        // In these rows the speed is stopped when, after the addition, it has the same sign bit as
        // the acceleration. -0.5 - 1.0 is -1.5 with a negative acceleration and becomes 0; 1.0
        // with acceleration 0 also stops, both bits being clear; -1.0 with 0 differs and goes on.
        uint32_t speed, acc;
        uint8_t countdown;
        uint8_t action;
        uint32_t new_speed;
        bool ends;
    } rows[] = {{"108", 0, 0x00040000, 0xFFFF0000, 3, 108, 0x00030000, false},
                {"109", 0x10, 0x00040000, 0xFFFF0000, 3, 109, 0x00030000, false},
                {"both bits: 110", 0x30, 0x00040000, 0xFFFF0000, 3, 110, 0x00030000, false},
                {"decelerating past 0 stops", 0, 0xFFFF8000, 0xFFFF0000, 3, 108, 0, false},
                {"zero acceleration, positive speed stops", 0, 0x00010000, 0, 3, 108, 0, false},
                {"zero acceleration, negative speed slides on", 0, 0xFFFF0000, 0, 3, 108, 0xFFFF0000, false},
                {"countdown out: stance return", 0, 0x00040000, 0xFFFF0000, 0, 108, 0x00030000, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mover m(8);
        m.f.put16(A + 418, r.held);
        m.f.put32(A + 136, r.speed);
        m.f.put32(A + 148, r.acc);
        m.f.put8(A + 276, r.countdown);
        m.run();
        EXPECT_EQ(m.f.get8(A + 86), r.action);
        EXPECT_EQ(gt_hex(m.f.get32(A + 136)), gt_hex(r.new_speed));
        EXPECT_EQ(gt_hex(m.f.get32(A + 124)), gt_hex(0x00100000 + r.new_speed));
        // The countdown is tested before it is lowered, so 0 ends the slide and stays 0 instead of
        // wrapping to 255.
        EXPECT_EQ(m.f.get8(A + 276), r.countdown ? r.countdown - 1u : 0u);
        EXPECT_EQ(m.callees(), r.ends ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
        EXPECT_EQ(m.f.get8(A + 273), r.ends ? 7u : 0u);
    }
}

TEST(MotionStep, SlowingDash) {
    constexpr uint32_t REQ = 0x060978D0;
    struct {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // The speed is divided by 3 with truncation and then doubled, in that order: -5 / 3 is -1,
        // times 2 is -2, whereas doubling first would give -10 / 3 = -3.
        uint32_t speed, slowed;
        bool effect;
    } rows[] = {{"new frame: 3.0 -> 2.0", 1, 0, 0x00030000, 0x00020000, true},
                {"-1.0 -> -0xAAAA, toward zero", 2, 0, 0xFFFF0000, 0xFFFF5556, true},
                {"-5 units -> -2", 2, 0, 0xFFFFFFFB, 0xFFFFFFFE, true},
                {"first frame: untouched", 0, 0, 0x00030000, 0x00030000, false},
                {"frame timer running: untouched", 1, 3, 0x00030000, 0x00030000, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mover m(20);
        m.f.put8(A + 87, r.frame);
        m.f.put16(A + 84, r.timer);
        m.f.put32(A + 136, r.speed);
        m.f.put16(A + 164, 0x0180);
        m.f.put16(A + 174, 0x0007);
        m.f.put8(A + 187, 1);
        m.f.fill(REQ, REQ + 60, 0xEE);
        m.run();
        EXPECT_EQ(gt_hex(m.f.get32(A + 136)), gt_hex(r.slowed));
        EXPECT_EQ(gt_hex(m.f.get32(A + 124)), gt_hex(0x00100000 - r.slowed)) << "moved by the new speed";
        if (r.effect) {
            ASSERT_EQ(m.callees(), std::vector<uint32_t>{EFFECT});
            EXPECT_EQ(gt_hex(m.f.calls.back().r[4]), gt_hex(REQ));
            EXPECT_EQ(m.f.get32(REQ + 4), 0x00100000u) << "X before the move";
            EXPECT_EQ(m.f.get32(REQ + 8), 0x00500000u);
            EXPECT_EQ(m.f.get16(REQ + 42), 0x0180u);
            EXPECT_EQ(m.f.get16(REQ + 46), 0x0007u);
            EXPECT_EQ(m.f.get8(REQ + 55), 1u);
            EXPECT_EQ(m.f.get8(REQ + 54), 0xEEu) << "other fields keep what was there";
        } else {
            EXPECT_TRUE(m.callees().empty());
        }
    }
}

}  // namespace
