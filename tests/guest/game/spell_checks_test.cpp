// The spell-casting kind's input checks under GAME.BIN's map: the button checks of bits 1 and 3, the
// command check of bit 2 and the short command check of bit 4; starters and kernel services are stubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The 440-byte actor record starts at the scratch base. The record handed out by the stubbed
// allocator starts 0x400 above it, so filling one never touches the other.
constexpr uint32_t A = GT_SCRATCH, BLOCK = GT_SCRATCH + 0x400;
// The four entry points run directly. The first two decide from the pad words at +418 and +420.
// The last two decide from the completed bytes and the changed word at +422.
constexpr uint32_t CHECK_A = 0x06090178, CHECK_B = 0x060903D2, CHECK_C = 0x06090458, CHECK_D = 0x060906FC;
// Globals outside the actor, so the fixture's zero fill does not reach them. CHECK_A builds its
// attack record at ATTACK and passes that address to REGISTER in r5.
constexpr uint32_t SUBTASK0 = 0x0601DEC8, MODE = 0x0601DD6C, ATTACK = 0x0609793C;
constexpr uint32_t COUNT = 0x060094F4, ALLOC = 0x06009478, REGISTER = 0x0606E0E0, ACTION_52 = 0x0606C582;
constexpr uint32_t DASH = 0x0608D832, BACK = 0x0608D864, A162 = 0x0606AF70, A160 = 0x0608D8FA,
                   A161 = 0x0608D930, A170 = 0x0606B058, A168 = 0x0606AFD4, A60 = 0x0606AED8,
                   A178 = 0x0606B100, A176 = 0x0608D998, A177 = 0x0608D9D4, A46 = 0x0606C55E,
                   AURA = 0x0608DAE4, RISE1 = 0x0608DB30, RISE4 = 0x0608DB60, A216 = 0x0608D9F6,
                   A217 = 0x0608DA3C, A218 = 0x0608DA82, CAST = 0x0608DBE4, SKY = 0x0608DCEC,
                   FAN = 0x0608DB90, STREAM = 0x0608DC7A;
// Stubbed without logging, so a check may call these and the expected starter strings stay the
// same.
const uint32_t CLEARS[] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C};

struct fixture {
    guest_fixture f{&game_module};
    std::vector<std::string> log;  // the starters called, each with the facing it saw
    // With room false the allocator stub returns 0, which is how a row tests the path where no
    // companion can be made.
    explicit fixture(bool room = true) {
        // Zeroes the completed bytes and pad words too, so a row sees only the input it sets
        // itself.
        f.fill(A, A + 440, 0);
        for (uint32_t a :
             {DASH, BACK,  A162,  A160, A161, A170, A168, A60, A178, A176,   A177,     A46,
              AURA, RISE1, RISE4, A216, A217, A218, CAST, SKY, FAN,  STREAM, REGISTER, ACTION_52})
            f.stub(a, [this, a](sh2_ctx &) {
                // The facing is read at the moment of the call, so a check that sets +187 must do
                // it before it calls the starter or the entry still ends in 7.
                log.push_back(gt_hex(a) + "/" + std::to_string(f.get8(A + 187)));
            });
        for (uint32_t a : CLEARS) f.stub(a);
        f.stub_ret(COUNT, 2);
        f.stub_ret(ALLOC, room ? BLOCK : 0);
        f.put8(A + 187, 7);  // neither facing: a written facing shows
        // The checks take the actor's address in r4.
        f.c.r[4] = A;
    }
    // Joins the log in call order, with a space after each entry. This is the format one() builds,
    // so one(A161) + one(REGISTER) also tests the order.
    std::string started() const {
        std::string s;
        for (auto &x : log) s += x + " ";
        return s;
    }
};
// The default of 7 is the fixture's initial facing, so leaving it out states that the check must
// not write +187 before the starter runs.
std::string one(uint32_t a, int facing = 7) {
    return gt_hex(a) + "/" + std::to_string(facing) + " ";
}

// Rows fix the priority of the tests. In the first row 0x4000 wins over a completed slot 2 and
// over 0x01, and byte 298 stays set because the companion path does not consume it.
TEST(SpellChecks, ButtonCheckA) {
    struct {
        const char *name;
        uint8_t action;
        // Slot n has its byte at 290 + 4n: slot 2 is 298, slot 3 is 302 and slot 4 is 306.
        std::vector<uint32_t> done;  // completed bytes set
        uint16_t held, pressed;
        bool subtask, room;
        uint8_t mode;
        std::string want;
        // The address offset of the one byte the check must consume. With 0 no offset matches, so
        // each byte set by the row must survive.
        uint32_t r0, cleared;
    } rows[] = {
        {"0x4000 spawns the companion", 0, {298}, 0, 0x4001, true, true, 0, one(ACTION_52), 1, 0},
        {"0x4000 without sub-task 0: slot 2", 0, {298}, 0, 0x4000, false, true, 0, one(DASH, 0), 1, 298},
        {"0x4000 with the mode byte set: slot 3", 0, {302}, 0, 0x4000, true, true, 1, one(DASH, 1), 1, 302},
        {"0x4000, no room: goes on", 0, {}, 0, 0x4001, true, false, 0, one(A162), 1, 0},
        {"slot 2 before slot 3", 0, {298, 302}, 0, 0, false, true, 0, one(DASH, 0), 1, 298},
        {"action 23 ignores slots 2 and 3, not 4", 23, {298, 306}, 0, 0, false, true, 0, one(BACK), 1, 306},
        {"action 24 ignores slot 4", 24, {306}, 0, 0x04, false, true, 0, one(A160), 1, 0},
        {"no direction: 0x01 first", 0, {}, 0x00, 0x05, false, true, 0, one(A162), 1, 0},
        {"no direction: 0x04", 0, {}, 0x00, 0x04, false, true, 0, one(A160), 1, 0},
        {"one side: 0x01", 0, {}, 0x40, 0x01, false, true, 0, one(A162), 1, 0},
        {"one side: 0x04 registers the attack",
         0,
         {},
         0x80,
         0x04,
         false,
         true,
         0,
         one(A161) + one(REGISTER),
         1,
         0},
        {"down: 0x01", 0, {}, 0x20, 0x01, false, true, 0, one(A170), 1, 0},
        {"down with a side: 0x04", 0, {}, 0xA0, 0x04, false, true, 0, one(A168), 1, 0},
        {"two sides without down: nothing", 0, {}, 0x50, 0x05, false, true, 0, "", 0, 0},
        {"no button: nothing", 0, {}, 0x20, 0x02, false, true, 0, "", 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture for each row keeps the log, the facing and the consumed bytes of one row
        // out of the next.
        fixture x(r.room);
        x.f.put8(A + 86, r.action);
        for (uint32_t d : r.done) x.f.put8(A + d, 1);
        x.f.put16(A + 418, r.held);
        x.f.put16(A + 420, r.pressed);
        // The value only has to be non-zero to count as present; the companion test below uses 1
        // for the same purpose.
        x.f.put32(SUBTASK0, r.subtask ? 0x06040000 : 0);
        x.f.put8(MODE, r.mode);
        x.f.run(CHECK_A);
        EXPECT_EQ(x.started(), r.want);
        EXPECT_EQ(x.f.c.r[0], r.r0);
        // Only the slot acted on is cleared. With 298 and 302 both set and 298 expected, 298 must
        // read 0 while 302 still reads 1.
        for (uint32_t d : r.done) EXPECT_EQ(x.f.get8(A + d), d == r.cleared ? 0u : 1u) << d;
    }
}

// Checks the record itself, which the table above cannot see because it only logs that REGISTER
// was called. This one presses toward 0x40, the table row toward 0x80.
TEST(SpellChecks, AttackOfTheSidePress) {
    fixture x;
    x.f.put16(A + 418, 0x40);
    x.f.put16(A + 420, 0x04);
    x.f.run(CHECK_A);
    EXPECT_EQ(x.f.get8(ATTACK + 4), 184u);
    EXPECT_EQ(x.f.get8(ATTACK + 5), 26u);
    // 0xFFC8 is -56 as a signed 16-bit value.
    const uint16_t want[9] = {8, 0xFFC8, 0, 32, 8, 0xFFC8, 32, 0, 0xFFC8};
    // Nine consecutive halfwords from +6, the last at +22, right after the two bytes at +4 and +5.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(x.f.get16(ATTACK + 6 + 2 * i), want[i]) << i;
    // Registration must be the last recorded call. The assertion stops the test here, since the
    // argument checks below would otherwise read some other call's registers.
    ASSERT_EQ(x.f.calls.back().addr, REGISTER);
    EXPECT_EQ(x.f.calls.back().r[4], A);
    EXPECT_EQ(x.f.calls.back().r[5], ATTACK);
}

// The button check and the command check must build the same companion record, apart from the word
// at +12.
TEST(SpellChecks, CompanionOfEachCheck) {
    for (uint32_t entry : {CHECK_A, CHECK_C}) {
        SCOPED_TRACE(gt_hex(entry));
        fixture x;
        // CHECK_A reacts to 0x4000 in the pressed word and CHECK_C to 0x1000 in the changed word.
        // Setting both lets one setup drive either entry.
        x.f.put16(A + 420, 0x4000);
        x.f.put16(A + 422, 0x1000);
        x.f.put32(SUBTASK0, 1);
        x.f.put16(A + 164, 0x0180);
        x.f.put16(A + 168, 0xFFFE);
        x.f.put16(A + 174, 0x1234);
        // Filled with a non-zero pattern so that the zeros expected at +136 and +144 prove the
        // check wrote them.
        x.f.fill(BLOCK, BLOCK + 256, 0xEE);
        x.f.run(entry);
        EXPECT_EQ(x.f.c.r[0], 1u);
        // Index 1 depends on exactly one stubbed call coming first; an added or dropped call
        // shifts these argument checks to the wrong record.
        EXPECT_EQ(x.f.calls[1].r[4], 176u);
        EXPECT_EQ(x.f.calls[1].r[5], 528u);
        EXPECT_EQ(x.f.calls[1].r[6], 2u);
        EXPECT_EQ(gt_hex(x.f.calls[1].r[7]), gt_hex(0x06076F0C));
        EXPECT_EQ(x.f.get32(BLOCK + 8), A);
        // The one expected value that depends on the entry point.
        EXPECT_EQ(gt_hex(x.f.get32(BLOCK + 12)), gt_hex(entry == CHECK_A ? 0x06093180 : 0x060933D8));
        EXPECT_EQ(x.f.get32(BLOCK + 136), 0u);
        // 2 << 14 is 0x8000.
        EXPECT_EQ(gt_hex(x.f.get32(BLOCK + 140)), gt_hex(2u << 14));
        EXPECT_EQ(x.f.get32(BLOCK + 144), 0u);
        EXPECT_EQ(x.f.get16(BLOCK + 164), 0x0180u);
        EXPECT_EQ(x.f.get16(BLOCK + 174), 0x1234u);
        EXPECT_EQ(x.started(), one(ACTION_52));
    }
}

// The order is held 0x02, then pressed 0x01, then pressed 0x04. The first row has all three and
// must take the held one. For 0x04 the held word chooses: 0x20 gives action 177, 0x80 gives 176.
TEST(SpellChecks, ButtonCheckB) {
    struct {
        const char *name;
        uint16_t held, pressed;
        std::string want;
        uint32_t r0;
    } rows[] = {
        {"held 0x02 first", 0x02, 0x05, one(A60), 1},
        {"0x01: action 178", 0x20, 0x05, one(A178), 1},
        {"0x04 low: action 177", 0x20, 0x04, one(A177), 1},
        {"0x04: action 176", 0x80, 0x04, one(A176), 1},
        {"nothing", 0x10, 0x4000, "", 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 418, r.held);
        x.f.put16(A + 420, r.pressed);
        x.f.run(CHECK_B);
        EXPECT_EQ(x.started(), r.want);
        EXPECT_EQ(x.f.c.r[0], r.r0);
    }
}

// Slots 1 and 11 win whatever the changed bits are; after them each changed bit has its own slot
// order. With slot 14 set and changed 0x0005, 0x01 finds nothing it can use and 0x04 takes the
// slot. Paired slots such as 14/15 and 16/17 differ in the facing written, 0 or 1.
TEST(SpellChecks, CommandChecks) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> done;
        uint16_t changed;
        // Matters to the row without a command: 0x1000 then falls through to the companion, and a
        // failed allocation must return 0 without a starter.
        bool room;
        std::string want;
        uint32_t r0, cleared;
    } rows[] = {
        {"slot 1 first", CHECK_C, {294, 334, 330}, 0x0001, true, one(A46), 1, 294},
        {"slot 11 before the changed bits", CHECK_C, {334, 330}, 0x0001, true, one(AURA), 1, 334},
        {"0x01: slot 10 before 8", CHECK_C, {330, 322}, 0x0001, true, one(RISE1), 1, 330},
        {"0x01: slot 8", CHECK_C, {322}, 0x0005, true, one(A216), 1, 322},
        {"0x01 and 0x04: slot 14 is 0x04's", CHECK_C, {346}, 0x0005, true, one(A218, 0), 1, 346},
        {"0x04: slot 10", CHECK_C, {330, 346}, 0x0004, true, one(RISE4), 1, 330},
        {"0x04: slot 15", CHECK_C, {350, 322}, 0x0004, true, one(A218, 1), 1, 350},
        {"0x04: slot 8", CHECK_C, {322, 354}, 0x0004, true, one(A217), 1, 322},
        {"0x1000: slot 10", CHECK_C, {330, 354}, 0x1000, true, one(CAST), 1, 330},
        {"0x1000: slot 16", CHECK_C, {354, 358, 346}, 0x1000, true, one(SKY, 0), 1, 354},
        {"0x1000: slot 17", CHECK_C, {358, 346}, 0x1000, true, one(SKY, 1), 1, 358},
        {"0x1000: slot 14", CHECK_C, {346, 350, 322}, 0x1000, true, one(FAN, 0), 1, 346},
        {"0x1000: slot 15", CHECK_C, {350, 322}, 0x1000, true, one(FAN, 1), 1, 350},
        {"0x1000: slot 8", CHECK_C, {322}, 0x1000, true, one(STREAM), 1, 322},
        {"0x1000, no command, no room: 0", CHECK_C, {}, 0x1000, false, "", 0, 0},
        {"0x04 with slots 16, 17 only: nothing", CHECK_C, {354, 358}, 0x0004, true, "", 0, 0},
        {"short: slot 10 with 0x01", CHECK_D, {330}, 0x0005, true, one(RISE1), 1, 330},
        {"short: slot 10 with 0x04", CHECK_D, {330}, 0x1004, true, one(RISE4), 1, 330},
        {"short: slot 10 with 0x1000 only", CHECK_D, {330}, 0x1000, true, "", 0, 0},
        {"short: 0x01 without slot 10", CHECK_D, {322}, 0x0001, true, "", 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.room);
        for (uint32_t d : r.done) x.f.put8(A + d, 1);
        x.f.put16(A + 422, r.changed);
        x.f.run(r.entry);
        EXPECT_EQ(x.started(), r.want);
        EXPECT_EQ(x.f.c.r[0], r.r0);
        for (uint32_t d : r.done) EXPECT_EQ(x.f.get8(A + d), d == r.cleared ? 0u : 1u) << d;
        // The check may write only the facing byte and the completed bytes; the ranges end before
        // the second address. The pad words from +418 lie outside, so it must leave its own input
        // alone.
        x.f.expect_ram_only({{A + 187, A + 188}, {A + 288, A + 416}});
    }
}

}  // namespace
