// VS.BIN's fighter type B299C: the fifteen action starters (their calls, fields and the gauge spend) and
// the checks of bits 1, 2 and 4 of the check byte.
#include <memory>

#include "guest/vs/vs.h"
#include "kindad404_b299c_rig.h"

namespace {

using namespace p22c;

// One expected value in guest memory: an offset from the fighter's record at A, a size in bytes
// and the value. The checking loop reads width 1 as a byte and everything else as 32 bits, so a
// halfword field cannot be described here.
struct field {
    uint32_t off, width, value;
};

// Starting floor height, speeds and acceleration. All four differ from each other and from the
// 0x5A fill, so a HEIGHT that equals FLOOR0 after a start must have been copied from the floor
// field.
constexpr uint32_t FLOOR0 = 0x00B00000, VX0 = 0x00123456, VY0 = 0x00054321, AY0 = 0x00001111;

TEST(VsKindB299C, Starters) {
    // The callees in the order they must run. The recorded list is compared whole, so KEEP after
    // RESET would fail as surely as a missing call.
    const std::vector<uint32_t> PLAIN = {RESET, CLEAR}, MOMENTUM = {KEEP, RESET, CLEAR};
    // One row for each starter. Negative speeds are written as 32-bit two's complement: 0xFFFC0000
    // is -0x40000, the speed of 23/19 with its sign turned round.
    struct Case {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        std::vector<field> fields;  // besides action, mode and +272
        uint8_t action, mode;
    } cases[] = {
        {"23/19", vs::F_060B29AA, PLAIN, {{act::VX, 4, 0x40000}, {act::CARRY, 4, 0}}, 23, 19},
        {"24/21",
         vs::F_060B29DC,
         PLAIN,
         {{act::VX, 4, 0xFFFC0000u}, {act::VHEIGHT, 4, 0xFFFD0000u}, {act::AHEIGHT, 4, 0x4000}},
         24,
         21},
        {"184/40", vs::F_060B2A16, PLAIN, {{act::HEIGHT, 4, FLOOR0}, {act::CARRY, 4, 0}}, 184, 40},
        {"185/2", vs::F_060B2A4A, PLAIN, {{act::HEIGHT, 4, FLOOR0}, {act::CARRY, 4, 0}}, 185, 2},
        {"54/39", vs::F_060B2A7E, PLAIN, {}, 54, 39},
        {"164/2", vs::F_060B2AA6, PLAIN, {}, 164, 2},
        {"216/26",
         vs::F_060B2AF8,
         MOMENTUM,
         {{act::VHEIGHT, 4, 0xFFFA0000u}, {act::AHEIGHT, 4, 0x4000}},
         216,
         26},
        {"217/26",
         vs::F_060B2B32,
         MOMENTUM,
         {{act::VHEIGHT, 4, 0xFFF60000u}, {act::AHEIGHT, 4, 0x3800}},
         217,
         26},
        {"220/2", vs::F_060B2B6C, MOMENTUM, {}, 220, 2},
        {"218/27", vs::F_060B2B9A, PLAIN, {{act::VX, 4, 0x50000}, {act::CARRY, 4, 0}}, 218, 27},
        {"219/27", vs::F_060B2BCC, PLAIN, {{act::VX, 4, 0x50000}, {act::CARRY, 4, 0}}, 219, 27},
        {"222/29",
         vs::F_060B2BFE,
         PLAIN,
         {{act::VX, 4, 0x30000}, {act::VHEIGHT, 4, 0x60000}, {act::CARRY, 4, 0}},
         222,
         29},
        {"223/30",
         vs::F_060B2C6C,
         PLAIN,
         {{act::VX, 4, 0x80000}, {act::VHEIGHT, 4, 0x80000}, {act::CARRY, 4, 0}},
         223,
         30},
        {"225/5 keeps the speeds", vs::F_060B2CA2, {RESET}, {}, 225, 5},
        {"226/33 paid", vs::F_060B2CC4, {SPEND, RESET, CLEAR}, {}, 226, 33},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        // The answer is set after spend(c) so that it is the last write to R0. Its low byte is 0,
        // which the starter takes as paid, while a test of the whole register would see 0x100 and
        // refuse.
        f.stub(SPEND, [](sh2_ctx &c) {
            spend(c);
            c.r[0] = 0x100;  // paid: only the low byte counts
        });
        // The fill comes before the single fields, which it would otherwise overwrite. It also
        // makes writes of zero visible: CROUCH and CARRY hold 0x5A bytes until the starter clears
        // them.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put32(A + act::VX, VX0);
        f.put32(A + act::VHEIGHT, VY0);
        f.put32(A + act::AHEIGHT, AY0);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(addrs(f), k.calls);
        // Every call is checked, not just the first, so a starter with several calls must have the
        // record in R4 again for each of them.
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        // Only this starter has SPEND in its list, and as the first entry, so calls[0] is the
        // spend. R5 carries the cost of 16, the same amount that GaugeMove subtracts.
        if (k.entry == vs::F_060B2CC4) {
            EXPECT_EQ(f.calls[0].r[5], 16u);
        }
        // The list of expected fields serves twice: each entry gives a value to compare and a
        // range of memory that may change. For 54/39, which has no extra fields, just the three
        // bytes ACTION, MOTION and CROUCH are allowed.
        std::vector<ram_range> ok;
        std::vector<field> all = {{act::ACTION, 1, k.action}, {act::MOTION, 1, k.mode}, {act::CROUCH, 1, 0}};
        all.insert(all.end(), k.fields.begin(), k.fields.end());
        for (const field &w : all) {
            const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        f.expect_ram_only(ok);
    }
}

// The gauge move's spend, run: 8 refuses (R0 its answer, nothing changes), 9 pays and leaves -7.
TEST(VsKindB299C, GaugeMove) {
    for (int16_t gauge : {8, 9, 16}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        // SPEND itself is not stubbed here, unlike in Starters, so the real routine decides and
        // changes the gauge. Just the calls behind it are cut off.
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(vs::F_0606E5E0);
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.put8(A + act::ACTION, 16);
        f.c.r[4] = A;
        f.run(vs::F_060B2CC4);
        // The limit for paying is lower than the cost: any gauge above 8 pays the full 16. So 9
        // goes to -7 and 16 goes to exactly 0. The field is signed, hence the cast when it is read
        // back.
        const bool paid = gauge > 8;
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), paid ? gauge - 16 : gauge);
        EXPECT_EQ(f.get8(A + act::ACTION), paid ? 226u : 16u);
        // The test never writes MOTION, so the 0 expected after a refusal is the fixture's
        // starting memory, left as it was.
        EXPECT_EQ(f.get8(A + act::MOTION), paid ? 33u : 0u);
        // A refusal answers 1 in the low byte of R0 and returns before RESET, so the current
        // action 16 goes on undisturbed.
        if (!paid) {
            EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
            EXPECT_TRUE(calls_to(f, RESET).empty());
        }
    }
}

// ---- The checks

struct check_case {
    // One row of a check: the fighter's state and input before the run, then what must be started,
    // returned and consumed.
    const char *name;
    uint8_t action, contact;
    std::vector<uint32_t> slots;  // the done slots
    uint16_t held, pressed, changed;
    uint32_t starter;  // 0: none
    // Compared as the full register. A normal start gives 1, none gives 0, and the follow-up of
    // action 162 gives 314.
    uint32_t r0;
    int facing;                     // written before the start, -1: kept (the fighter's is 0x5A)
    std::vector<uint32_t> cleared;  // the slots consumed
};

// Stubbed for each row, whichever start is expected, so that a wrong choice is recorded as a call
// and shows up in the comparison. The last entry is the box routine, which runs after F_0606C036.
const uint32_t ALL_STARTERS[] = {vs::F_0606D656, vs::F_060B2AA6, vs::F_060B2B9A, vs::F_060B2AF8,
                                 vs::F_060B2BCC, vs::F_060B2B32, vs::F_060B2CC4, vs::F_060B2BFE,
                                 vs::F_060B2C6C, vs::F_060823FA, vs::F_060B29AA, vs::F_060B29DC,
                                 vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C036,
                                 vs::F_0606C150, vs::F_0606C0CC, vs::F_0606C0FE, vs::F_0606F1D8};

void run_checks(uint32_t entry, const std::vector<check_case> &cases) {
    for (const check_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // -2 is no facing that a row can expect, so the value also tells that the expected starter
        // was never entered.
        int facing_at_start = -2;
        // The address is captured by value because the stub runs long after this loop's variable
        // is gone.
        for (uint32_t a : ALL_STARTERS)
            f.stub(a, [&, a](sh2_ctx &c) {
                // Facing is read inside the starter and not after the run, which proves that the
                // check turns the fighter before the action starts.
                if (a == k.starter) facing_at_start = (int)f.get8(A + act::FACING);
                spend(c);
            });
        f.put8(A + act::FACING, 0x5A);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + act::CONTACTS, k.contact);
        // Each slot takes four bytes and its done flag is the third of them: slot 14 has its flag
        // at COMMANDS + 58.
        for (uint32_t s : k.slots) f.put8(A + act::COMMANDS + 4 * s + 2, 1);
        f.put16(A + act::HELD, k.held);
        f.put16(A + act::PRESSED, k.pressed);
        f.put16(A + act::CHANGED, k.changed);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(f.c.r[0], k.r0);
        std::vector<uint32_t> want;
        if (k.starter) want.push_back(k.starter);
        // F_0606C036 is the one start that is followed by a second call, the box request.
        if (k.starter == vs::F_0606C036) want.push_back(vs::F_0606F1D8);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
        }
        if (k.starter) {
            EXPECT_EQ(facing_at_start, k.facing < 0 ? 0x5A : k.facing);
        }
        // Just the slots that the row set are looked at. In the row "slot 1", flag 1 must be
        // cleared while flag 14 stays set for a later check.
        for (uint32_t s : k.slots) {
            bool gone = false;
            for (uint32_t g : k.cleared) gone = gone || g == s;
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), gone ? 0u : 1u) << "slot " << s;
        }
    }
}

// The order of the tests is slot 1, the follow-up, then the changed bits 0x01, 0x04 and 0x1000.
// Slot 14 sets facing 0 and slot 15 facing 1, while slots 1, 6 and 8 leave it. The last row has
// 0x05 in PRESSED and still starts nothing, because these moves read CHANGED.
TEST(VsKindB299C, CheckBit2) {
    run_checks(vs::F_060B3AFE,
               {
                   {"slot 1", 16, 0, {1, 14}, 0, 0, 1, vs::F_0606D656, 1, -1, {1}},
                   {"follow-up of 162", 162, 2, {6}, 0, 0, 0, vs::F_060B2AA6, 314, -1, {6}},
                   {"follow-up needs a contact", 162, 0, {6}, 0, 0, 0, 0, 0, -1, {}},
                   {"follow-up needs no direction", 162, 1, {6}, 0x80, 0, 0, 0, 0, -1, {}},
                   {"follow-up needs 162", 163, 1, {6}, 0, 0, 0, 0, 0, -1, {}},
                   {"0x01 slot 14 wins over 15", 16, 0, {14, 15}, 0, 0, 1, vs::F_060B2B9A, 1, 0, {14}},
                   {"0x01 slot 15", 16, 0, {15, 8}, 0, 0, 1, vs::F_060B2B9A, 1, 1, {15}},
                   {"0x01 slot 8", 16, 0, {8}, 0, 0, 1, vs::F_060B2AF8, 1, -1, {8}},
                   {"0x04 slot 14", 16, 0, {14}, 0, 0, 4, vs::F_060B2BCC, 1, 0, {14}},
                   {"0x04 slot 8", 16, 0, {8}, 0, 0, 4, vs::F_060B2B32, 1, -1, {8}},
                   {"0x1000 slot 15", 16, 0, {15}, 0, 0, 0x1000, vs::F_060B2CC4, 1, 1, {15}},
                   {"0x1000 does not try slot 8", 16, 0, {8}, 0, 0, 0x1000, 0, 0, -1, {}},
                   {"0x04 before 0x1000", 16, 0, {8}, 0, 0, 0x1004, vs::F_060B2B32, 1, -1, {8}},
                   {"0x01 before 0x1000", 16, 0, {14}, 0, 0, 0x1001, vs::F_060B2B9A, 1, 0, {14}},
                   {"nothing changed", 16, 0, {14, 15, 8}, 0, 0x05, 0, 0, 0, -1, {}},
               });
}

// Slot 8 needs 0x01 or 0x04 in CHANGED. With 0x1000 it is passed over, keeps its flag, and slot 12
// is tried instead. No start here touches facing.
TEST(VsKindB299C, CheckBit4) {
    run_checks(
        vs::F_060B3C8A,
        {
            {"slot 8 with 0x01", 16, 0, {8, 12}, 0, 0, 1, vs::F_060B2BFE, 1, -1, {8}},
            {"slot 8 with 0x04", 16, 0, {8}, 0, 0, 4, vs::F_060B2C6C, 1, -1, {8}},
            {"slot 8 without a button, slot 12", 16, 0, {8, 12}, 0, 0, 0x1000, vs::F_060823FA, 1, -1, {12}},
            {"slot 12 needs no direction", 16, 0, {12}, 0x10, 0, 0, 0, 0, -1, {}},
            {"none", 16, 0, {}, 0, 0, 5, 0, 0, -1, {}},
        });
}

// Sequences come before presses. Action 23 skips slots 2 and 3, action 24 skips slot 4, and a
// skipped slot keeps its flag: slots 2, 3 and 4 under action 23 lose just flag 4. After that the
// held direction picks the move, and only bits 0x01 and 0x04 of PRESSED count.
TEST(VsKindB299C, CheckBit1) {
    run_checks(
        vs::F_060B38DC,
        {
            {"slot 2", 16, 0, {2, 3}, 0, 1, 0, vs::F_060B29AA, 1, 0, {2}},
            {"slot 3", 16, 0, {3}, 0, 0, 0, vs::F_060B29AA, 1, 1, {3}},
            {"dashing: slots 2, 3 wait, slot 4", 23, 0, {2, 3, 4}, 0, 0, 0, vs::F_060B29DC, 1, -1, {4}},
            {"hopping: slot 4 waits, the press", 24, 0, {4}, 0, 1, 0, vs::F_0606C068, 1, -1, {}},
            {"dashing: the press", 23, 0, {2}, 0, 4, 0, vs::F_0606C004, 1, -1, {}},
            {"side 0x80 with 0x01", 16, 0, {}, 0x80, 1, 0, vs::F_0606C09A, 1, -1, {}},
            {"side 0x40 with 0x04, the box", 16, 0, {}, 0x40, 4, 0, vs::F_0606C036, 1, -1, {}},
            {"down with 0x01", 16, 0, {}, 0x20, 1, 0, vs::F_0606C150, 1, -1, {}},
            {"down with 0x04", 16, 0, {}, 0x20, 4, 0, vs::F_0606C0CC, 1, -1, {}},
            {"0xA0 with 0x01", 16, 0, {}, 0xA0, 1, 0, vs::F_0606C150, 1, -1, {}},
            {"0xA0 with 0x04", 16, 0, {}, 0xA0, 4, 0, vs::F_0606C0FE, 1, -1, {}},
            {"0xC0 with 0x01", 16, 0, {}, 0xC0, 1, 0, 0, 0, -1, {}},
            {"nothing pressed", 16, 0, {}, 0x20, 0x1002, 0, 0, 0, -1, {}},
        });
}

// The forward 0x04's hit box: the request's bytes and halfwords, then the one-box routine on it.
TEST(VsKindB299C, CheckBit1Box) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606C036, spend);
    std::vector<uint8_t> seen;
    f.stub(vs::F_0606F1D8, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], BOX);
        // The request is copied at the moment of the call, so it shows what the box routine would
        // read.
        seen = f.get_bytes(BOX, 24);
    });
    f.fill(BOX, BOX + 24, 0x66);
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 4);
    f.c.r[4] = A;
    f.run(vs::F_060B38DC);
    // Stops the test if the box routine never ran, since the lines below index into the copy.
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_EQ(seen[0], 0x66u);
    EXPECT_EQ(seen[4], 184u);
    EXPECT_EQ(seen[5], 26u);
    // Signed halfwords: 0xFFC8 is -56.
    const uint16_t want[9] = {8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0};
    for (int i = 0; i < 9; ++i) {
        // Guest memory is big-endian, so the high byte comes first. Entry 1 is bytes 8 and 9, and
        // entry 8 ends at byte 23, the last one copied.
        EXPECT_EQ((uint32_t)(seen[6 + 2 * i] << 8 | seen[7 + 2 * i]), want[i]) << i;
    }
}

}  // namespace
