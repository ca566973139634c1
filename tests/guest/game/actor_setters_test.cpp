// The actor engine's action setters, carried speed and action leaves, run from GAME.BIN's table under
// GAME.BIN's map.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs every action setter in MEMBERS against an actor filled with marker values, then tests the
// shared leaves on their own. A setter writes action, mode and crouch, and calls the reset;
// depending on its form it also clears the speeds, or captures the forward speed first and takes
// the facing from the pad last. One test keeps the leaves live to check the final fields, another
// stubs them to check the order of calls. The remaining tests cover the timed actions, the capture
// and decay of carried speed, and the leaves' exact writes.
constexpr uint32_t A = GT_SCRATCH;          // the actor
constexpr uint32_t P = GT_SCRATCH + 0x200;  // its parameter block
constexpr uint32_t RESET = 0x0606C5F0, CLEAR_SPEEDS = 0x0606C612, FACING = 0x0606C66E, CAPTURE = 0x0606C62E;

// CLEAR zeroes the six speed and acceleration words, KEEP leaves them alone, and CARRY saves the
// forward speed at +212 before zeroing them.
enum form { CLEAR, KEEP, CARRY };
// Names what a setter does beyond its form. STANDING copies the side byte to +261 and clears +278,
// GUARD sets +228 to all ones, and FALL sets +87. WALK, JUMP and FALL load speeds or accelerations
// from the parameter block.
enum work { NONE, STANDING, WALK, JUMP, FALL, GUARD };
struct member {
    uint32_t entry;
    uint8_t action, mode, crouch;
    form shape;
    work extra;
};
// Each row pairs an entry address with the action, mode and crouch bytes it must leave, so a new
// setter needs only a row here to be covered by both table tests.
const member MEMBERS[] = {
    {0x0606AA00, 16, 1, 0, CLEAR, STANDING}, {0x0606AAAC, 17, 2, 0, CLEAR, NONE},
    {0x0606AA36, 18, 1, 1, CLEAR, NONE},     {0x0606AAF4, 19, 2, 1, CLEAR, NONE},
    {0x0606AA5C, 20, 2, 1, CLEAR, NONE},     {0x0606AA84, 21, 2, 0, CLEAR, NONE},
    {0x0606AB1C, 22, 1, 0, CLEAR, WALK},     {0x0606AB4E, 25, 4, 0, CLEAR, JUMP},
    {0x0606AD8C, 27, 5, 0, CLEAR, FALL},     {0x0606ADC4, 40, 6, 0, CLEAR, GUARD},
    {0x0606ADF2, 41, 6, 0, CLEAR, GUARD},    {0x0606AE20, 42, 6, 0, CLEAR, GUARD},
    {0x0606AE4E, 43, 6, 0, CLEAR, GUARD},    {0x0606AE7C, 44, 6, 1, CLEAR, GUARD},
    {0x0606AEAA, 45, 6, 1, CLEAR, GUARD},    {0x0606AED8, 60, 5, 0, KEEP, GUARD},
    {0x0606AF0C, 160, 2, 0, CARRY, NONE},    {0x0606AF3E, 161, 2, 0, CARRY, NONE},
    {0x0606AF70, 162, 2, 0, CARRY, NONE},    {0x0606AFA2, 163, 2, 0, CARRY, NONE},
    {0x0606AFD4, 168, 2, 1, CARRY, NONE},    {0x0606B006, 169, 2, 1, CARRY, NONE},
    {0x0606B058, 170, 2, 1, CARRY, NONE},    {0x0606B08A, 171, 2, 1, CARRY, NONE},
    {0x0606B0BC, 176, 5, 0, KEEP, NONE},     {0x0606B0DE, 177, 5, 0, KEEP, NONE},
    {0x0606B100, 178, 5, 0, KEEP, NONE},     {0x0606B122, 179, 5, 0, KEEP, NONE},
    {0x0606B144, 192, 2, 0, CLEAR, NONE},    {0x0606C55E, 46, 2, 0, CLEAR, NONE},
    {0x0606C582, 52, 1, 0, CLEAR, NONE},     {0x0606C5CC, 53, 22, 0, CLEAR, NONE},
};

// The kernel's absolute value and signed divide, which live outside the module.
void kernel_math(guest_fixture &f) {
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

std::string name(const member &m) {
    return gt_hex(m.entry) + " action " + std::to_string(m.action);
}

// An actor in the middle of something: every field a setter may touch holds a value of its own.
void busy_actor(guest_fixture &f) {
    kernel_math(f);
    f.fill(A, A + 440, 0x77);
    // The six words differ from one another, so a KEEP setter that moved one into another's place
    // would be caught.
    for (uint32_t k = 0; k < 6; ++k) f.put32(A + 136 + 4 * k, 0x11110000u + k);
    f.put32(A + 208, P);
    f.put32(P + 4, 0x00028000);
    f.put32(P + 16, 0xFFF80000);
    f.put32(P + 20, 0x00006000);
    // Zero is below one unit, which is the condition for the capture to replace the carried speed.
    f.put32(A + 212, 0);        // no carried speed yet
    f.put32(A + 136, 0x30000);  // the forward speed a carry setter captures
    // Facing starts at 0 while the pad asks for 1. A carry setter that turned the actor before
    // capturing would store -0x30000 instead of 0x30000.
    f.put8(A + 187, 0);
    f.put16(A + 418, 0x0040);  // pad toward smaller X
    f.put8(A + 262, 3);
    f.c.r[4] = A;
}

TEST(ActionSetters, EveryMemberWithTheLeavesLive) {
    for (const member &m : MEMBERS) {
        SCOPED_TRACE(name(m));
        guest_fixture f(&game_module);
        busy_actor(f);
        f.run(m.entry);
        EXPECT_EQ(f.get8(A + 86), m.action);
        EXPECT_EQ(f.get8(A + 263), m.mode);
        EXPECT_EQ(f.get8(A + 272), m.crouch);
        // The action reset.
        EXPECT_EQ(f.get8(A + 87), m.extra == FALL ? 1u : 0u);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        EXPECT_EQ(f.get8(A + 88), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + 228)), gt_hex(m.extra == GUARD ? 0xFFFFFFFFu : 0u));
        // OR-ing the three bytes gives 0 only if each of them is 0.
        EXPECT_EQ(f.get8(A + 281) | f.get8(A + 282) | f.get8(A + 284), 0u);
        EXPECT_EQ(f.get8(A + 283), 0x77u) << "+283 is not part of the reset";
        // Speeds: kept exactly by the keep shape, else cleared apart from what the setter writes.
        for (uint32_t k = 0; k < 6; ++k) {
            uint32_t off = 136 + 4 * k, want = m.shape == KEEP ? f.get32(A + off) : 0;
            // Word 0 is the forward speed, which busy_actor overwrites with 0x30000 after
            // numbering the words.
            if (m.shape == KEEP) want = k == 0 ? 0x30000u : 0x11110000u + k;
            if (m.extra == WALK && off == 136) want = 0x00028000;
            if (m.extra == JUMP && off == 140) want = 0xFFF80000;
            if ((m.extra == JUMP || m.extra == FALL) && off == 152) want = 0x00006000;
            EXPECT_EQ(gt_hex(f.get32(A + off)), gt_hex(want)) << "+" << off;
        }
        // The carry shape: the forward speed carried (world direction), the facing from the pad.
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(m.shape == CARRY ? 0x30000u : 0u));
        EXPECT_EQ(f.get8(A + 187), m.shape == CARRY ? 1u : 0u);
        // The fill value 0x77 shows that no other setter touches the two bytes a standing setter
        // writes.
        EXPECT_EQ(f.get8(A + 261), m.extra == STANDING ? 3u : 0x77u);
        EXPECT_EQ(f.get8(A + 278), m.extra == STANDING ? 0u : 0x77u);
        f.expect_ram_only({{A, A + 440}});
    }
}

TEST(ActionSetters, CallOrderAndTheCarryTail) {
    for (const member &m : MEMBERS) {
        SCOPED_TRACE(name(m));
        guest_fixture f(&game_module);
        busy_actor(f);
        // The stubs replace the leaves, so each call is recorded with its registers and none of
        // the leaf's own work takes place.
        for (uint32_t a : {RESET, CLEAR_SPEEDS, FACING, CAPTURE}) f.stub(a);
        f.run(m.entry);
        std::vector<uint32_t> want;
        ASSERT_FALSE(f.calls.empty());
        if (m.shape == CARRY) want.push_back(CAPTURE);
        want.push_back(RESET);
        if (m.shape != KEEP) want.push_back(CLEAR_SPEEDS);
        if (m.shape == CARRY) want.push_back(FACING);
        // This has to be an ASSERT, because the loop below indexes both lists by the same counter.
        ASSERT_EQ(f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        }
        // The facing leaf returns straight to the setter's caller, so the setter can do nothing
        // after it. An action byte found afterwards was therefore written before the jump.
        if (m.shape == CARRY) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "a tail jump with the frame popped";
            EXPECT_EQ(f.get8(A + 86), m.action) << "the action is written before the facing";
        }
    }
}

// Side 255 gets no special treatment: the byte is copied as it stands.
TEST(ActionSetters, StandingCopiesNoSideToo) {
    guest_fixture f(&game_module);
    busy_actor(f);
    f.put8(A + 262, 255);
    f.run(0x0606AA00);
    EXPECT_EQ(f.get8(A + 261), 255u);
}

// The timer is 60 + 4 * |value|: gauge -10 gives 100 and points C -100 give 460. Only 16 bits are
// kept, so 4 * 0x4000 wraps to 0 and leaves 60. The gauge is cleared afterwards, while points C
// stay.
TEST(ActionSetters, TimedActions) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t field, value;
        uint8_t action, mode;
        uint16_t timer, after;
    } rows[] = {
        {"gauge -10", 0x0606C4EC, 246, 0xFFF6, 9, 23, 100, 0},
        {"gauge 0", 0x0606C4EC, 246, 0, 9, 23, 60, 0},
        {"gauge 300", 0x0606C4EC, 246, 300, 9, 23, 1260, 0},
        {"points C 7", 0x0606C528, 250, 7, 5, 24, 88, 7},
        {"points C -100", 0x0606C528, 250, 0xFF9C, 5, 24, 460, 0xFF9C},
        {"points C 0x4000: low 16 bits", 0x0606C528, 250, 0x4000, 5, 24, 60, 0x4000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        busy_actor(f);
        f.put16(A + r.field, r.value);
        f.run(r.entry);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get16(A + 180), r.timer);
        EXPECT_EQ(f.get16(A + r.field), r.after);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        EXPECT_EQ(f.get32(A + 140), 0u);
    }
}

// The speed is captured only if the carried one is within one unit of 0 and the new one is at most
// 16.0 either way. Facing 1 negates it, turning a facing-relative speed into a world direction:
// -16.0 becomes 0x100000. When nothing is captured the old value stays.
TEST(CarriedSpeed, Capture) {
    struct {
        const char *name;
        uint32_t carried, speed;
        uint8_t facing;
        uint32_t want;
    } rows[] = {
        {"below one unit, facing smaller X", 0xFFFF, 0x40000, 1, 0xFFFC0000},
        {"minus just below one unit", 0xFFFF0001, 0x40000, 0, 0x40000},
        {"one unit held", 0x10000, 0x40000, 1, 0x10000},
        {"minus one unit held", 0xFFFF0000, 0x40000, 0, 0xFFFF0000},
        {"16.0 captured", 0, 0x100000, 0, 0x100000},
        {"16.0 backward captured", 0, 0xFFF00000, 1, 0x100000},
        {"above 16.0 not", 0, 0x100001, 0, 0},
        {"below -16.0 not", 0, 0xFFEFFFFF, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_math(f);
        f.put32(A + 212, r.carried);
        f.put32(A + 136, r.speed);
        f.put8(A + 187, r.facing);
        f.c.r[4] = A;
        f.run(CAPTURE);
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.want));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.speed));
        f.expect_ram_only({{A + 212, A + 216}});
    }
}

// A carried speed of at least one unit moves X and then shrinks toward 0; a smaller one neither
// moves the actor nor decays. The first loses 0x3000 on the floor and 0x1000 in the air, the
// second 0xA000 in both. In the last row X gains 0x18000 + 0x20000 = 0x38000, the full speeds
// before decay.
TEST(CarriedSpeed, StepAppliesAndRunsDown) {
    struct {
        const char *name;
        uint32_t first, second;
        bool air;
        uint32_t x, first_after, second_after;
    } rows[] = {
        {"one unit on the floor", 0x10000, 0, false, 0x10000, 0xD000, 0},
        {"one unit in the air", 0x10000, 0, true, 0x10000, 0xF000, 0},
        {"backward on the floor", 0xFFFDB000, 0, false, 0xFFFDB000, 0xFFFDE000, 0},
        {"minus one unit in the air", 0xFFFF0000, 0, true, 0xFFFF0000, 0xFFFF1000, 0},
        {"below one unit stays", 0xF000, 0xFFFF1000, false, 0, 0xF000, 0xFFFF1000},
        {"second speed", 0, 0x14000, false, 0x14000, 0, 0xA000},
        {"second speed backward", 0, 0xFFFE0000, true, 0xFFFE0000, 0, 0xFFFEA000},
        {"both", 0x18000, 0x20000, false, 0x38000, 0x15000, 0x16000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_math(f);
        f.put32(A + 212, r.first);
        f.put32(A + 220, r.second);
        f.put32(A + 120, 0x00A00000);
        // Smaller values are higher, so one fraction step less than the floor height at +120
        // already counts as in the air.
        f.put32(A + 128, r.air ? 0x009FFFFF : 0x00A00000);
        f.put32(A + 124, 0);
        f.c.r[4] = A;
        f.run(0x0606CF74);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.first_after));
        EXPECT_EQ(gt_hex(f.get32(A + 220)), gt_hex(r.second_after));
        f.expect_ram_only({{A + 124, A + 128}, {A + 212, A + 216}, {A + 220, A + 224}});
    }
}

TEST(ActionLeaves, ResetClearAndFacing) {
    guest_fixture f(&game_module);
    f.fill(A, A + 440, 0x55);
    f.c.r[4] = A;
    f.run(RESET);
    EXPECT_EQ(f.get8(A + 87), 0u);
    EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    EXPECT_EQ(f.get8(A + 88), 0u);
    EXPECT_EQ(f.get32(A + 228), 0u);
    EXPECT_EQ(f.get8(A + 283), 0x55u);
    // The registers left behind are pinned as well: R0 ends as the offset of the last byte
    // cleared, R3 and R5 as the two values written.
    EXPECT_EQ(f.c.r[0], 284u);
    EXPECT_EQ(f.c.r[3], 0xFFFFFFFFu);
    EXPECT_EQ(f.c.r[5], 0u);
    // The gap between the last two ranges keeps +283 out of the reset.
    f.expect_ram_only({{A + 84, A + 89}, {A + 228, A + 232}, {A + 281, A + 283}, {A + 284, A + 285}});

    guest_fixture g(&game_module);
    g.fill(A, A + 440, 0x55);
    g.c.r[4] = A;
    g.run(CLEAR_SPEEDS);
    for (uint32_t off = 136; off < 160; off += 4) EXPECT_EQ(g.get32(A + off), 0u) << "+" << off;
    EXPECT_EQ(g.c.r[0], 156u);
    g.expect_ram_only({{A + 136, A + 160}});

    // Bit 0x0080 turns the actor to 0 and 0x0040 to 1, and 0x0040 wins when both are held. With
    // neither, as in 0xFF3F where the other bits are all set, even an odd facing such as 7 stays.
    struct {
        uint16_t pad;
        uint8_t before, after;
    } rows[] = {{0x0080, 1, 0}, {0x0040, 0, 1}, {0x00C0, 0, 1}, {0x0000, 1, 1}, {0xFF3F, 7, 7}};
    for (auto &r : rows) {
        SCOPED_TRACE("pad " + gt_hex(r.pad));
        guest_fixture h(&game_module);
        h.put16(A + 418, r.pad);
        h.put8(A + 187, r.before);
        h.c.r[4] = A;
        h.run(FACING);
        EXPECT_EQ(h.get8(A + 187), r.after);
        h.expect_ram_only({{A + 187, A + 188}});
    }
}

}  // namespace
