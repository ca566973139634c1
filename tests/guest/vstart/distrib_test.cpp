// The attribute point distribution: the reset from the parameter block, the even and random spreads,
// the cap at 32, the preparation for the allocation screen and the commit of every occupied slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t PARAMS = 0x06040000u;  // parameter blocks, 0x40 apart, one per id

// Spreads are built in these 36-byte work records and copied to the committed records only at the
// end, so the tests must look at the right one of the two.
uint32_t work(uint32_t s) {
    return k0::WORK_RECORDS + 36 * s;
}
uint32_t committed(uint32_t s) {
    return k0::CHAR_RECORDS + 36 * s;
}

// Holds six slots, all empty at first, with the division routines and the allocation screen
// stubbed. `occupy` fills a slot, and `screen_result` is what the screen returns in R0.
struct distrib_rig {
    guest_fixture f{&vstart_module};
    std::vector<uint32_t> screens;
    uint32_t screen_result = 0;
    distrib_rig() {
        for (uint32_t id = 0; id < 8; ++id) {
            f.put32(vst::CHAR_PARAMS + 4 * id, PARAMS + 0x40 * id);
            // Attribute i of id n is 0x100 + n + i, so id 5 gives 5 to 10 in the record; the extra
            // 0x100 must not reach it.
            for (uint32_t i = 0; i < 6; ++i)
                f.put32(PARAMS + 0x40 * id + 36 + 4 * i, 0x100 + id + i);  // low byte
        }
        // The divisor is in R0 and the dividend in R1, as in the remainder stub below.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(vst::F_06063268, [this](sh2_ctx &c) {
            screens.push_back(c.r[4]);
            c.r[0] = screen_result;
        });
        // The id 0xFF marks an empty slot. The work records get 0xAA and the committed ones 0x10 +
        // s, so that untouched bytes, and the slot they came from, can be told apart.
        for (uint32_t s = 0; s < 6; ++s) {
            f.put8(k0::MATCH_ID + s, 0xFF);
            f.fill(work(s), work(s) + 36, 0xAA);
            f.fill(committed(s), committed(s) + 36, 0x10 + s);
        }
    }
    // The level goes into the committed record, from which the reset takes it, not into the work
    // record.
    void occupy(uint32_t s, uint32_t id, uint32_t level, int kind) {
        f.put8(k0::MATCH_ID + s, id);
        f.put8(committed(s) + 14, level);
        f.put8(k0::SLOT_SELECTION + 12 * s + 8, (uint32_t)kind);
    }
    std::vector<uint8_t> bonus(uint32_t s) const { return f.get_bytes(work(s) + 21, 6); }
    void slot_run(uint32_t entry, uint32_t s) {
        f.c.r[4] = 0xFFFFFF00u + s;  // only the low byte counts
        f.run(entry);
    }
};

TEST(VstartDistrib, Reset) {
    distrib_rig k;
    k.occupy(2, 5, 77, 2);
    k.slot_run(vst::F_06064480, 2);
    // Bytes 0 to 11 and 21 to 32 are cleared, 14 is the level, 15 to 20 are the attributes of id
    // 5; bytes 12, 13 and 33 to 35 keep their fill.
    std::vector<uint8_t> want = {0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xAA, 77, 5,    6,    7,
                                 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,  0xAA, 0xAA, 0xAA};
    EXPECT_EQ(k.f.get_bytes(work(2), 36), want);
    k.f.expect_ram_only({{work(2), work(2) + 36}});
    // the editing reset leaves an empty slot alone
    distrib_rig e;
    // This entry checks for an empty slot first. Once the slot is occupied, it must give exactly
    // the same record as the plain reset.
    e.slot_run(vst::F_06064472, 2);
    e.f.expect_ram_only({});
    e.occupy(2, 5, 77, 2);
    e.slot_run(vst::F_06064472, 2);
    EXPECT_EQ(e.f.get_bytes(work(2), 36), want);
}

// The even spread gives level / 6 to five attributes and the rest to the sixth: 13 / 6 = 2, and 13
// - 10 = 3. The random one limits each of five draws to the points left, and the sixth takes what
// remains.
TEST(VstartDistrib, EvenAndRandom) {
    struct spread_case {
        const char *name;
        uint32_t entry, level, id;
        std::vector<uint32_t> draws;
        std::vector<uint8_t> bonus;
    } cases[] = {
        {"even 0", vst::F_060642D2, 0, 0, {}, {0, 0, 0, 0, 0, 0}},
        {"even 5", vst::F_060642D2, 5, 0, {}, {0, 0, 0, 0, 0, 5}},
        {"even 13", vst::F_060642D2, 13, 0, {}, {2, 2, 2, 2, 2, 3}},
        {"random 0", vst::F_06064330, 0, 0, {7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0}},
        // m = 5: 7 % 5 = 2, 9 % 5 = 4, 5 % 5 = 0, 14 % 5 = 4, 3 % 5 = 3 but only 3 left
        {"random 13", vst::F_06064330, 13, 0, {7, 9, 5, 14, 3}, {2, 4, 0, 4, 3, 0}},
        // 4 % 5 = 4 with 3 left gives 3; then none is left for the fifth or the sixth
        {"random 13, the points run out", vst::F_06064330, 13, 0, {7, 9, 4, 14, 3}, {2, 4, 4, 3, 0, 0}},
        {"random 13, the sixth takes the rest", vst::F_06064330, 13, 0, {5, 6, 5, 6, 5}, {0, 1, 0, 1, 0, 11}},
    };
    for (const spread_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        distrib_rig k;
        k.occupy(3, sc.id, sc.level, 0);
        if (!sc.draws.empty())
            k.f.random_script({sc.draws[0], sc.draws[1], sc.draws[2], sc.draws[3], sc.draws[4]});
        k.slot_run(sc.entry, 3);
        EXPECT_EQ(k.bonus(3), sc.bonus);
        // The random spread takes five draws even with no points to give, and the even one takes
        // none. Another count would shift the random sequence for whatever draws next.
        EXPECT_EQ(k.f.draws(), (int)sc.draws.size());
        EXPECT_EQ(k.f.get8(work(3) + 14), sc.level);
    }
}

TEST(VstartDistrib, Cap) {
    distrib_rig k;
    k.occupy(1, 2, 30, 0);
    // PARAMS + 0x80 is the block of id 2, the id in slot 1. Only attribute 5 is close enough to
    // the limit to be cut.
    for (uint32_t i = 0; i < 6; ++i) k.f.put32(PARAMS + 0x80 + 36 + 4 * i, i == 5 ? 30 : 1);
    k.slot_run(vst::F_060642D2, 1);
    // 5 on each, attribute 5: 30 + 5 = 35 > 32, lowered to 2; the 3 points stay remaining
    EXPECT_EQ(k.bonus(1), (std::vector<uint8_t>{5, 5, 5, 5, 5, 2}));
}

TEST(VstartDistrib, EmptySlotsAreLeftAlone) {
    for (uint32_t entry : {vst::F_060642D2, vst::F_06064330}) {
        SCOPED_TRACE(gt_hex(entry));
        distrib_rig k;
        k.slot_run(entry, 4);
        k.f.expect_ram_only({});
        EXPECT_TRUE(k.f.calls.empty());
    }
}

// The kind picks the work done on the slot: 0 even, 1 random, 2 reset alone. With kind 3 the bonus
// bytes stay as they were, but ALLOC_RECORD must still point to the slot's work record.
TEST(VstartDistrib, PreparationForTheScreen) {
    struct prep_case {
        const char *name;
        int kind;
        std::vector<uint8_t> bonus;
    } cases[] = {{"even", 0, {2, 2, 2, 2, 2, 3}},
                 {"random", 1, {1, 1, 1, 1, 1, 8}},
                 {"editing", 2, {0, 0, 0, 0, 0, 0}},
                 {"other", 3, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}}};
    for (const prep_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        distrib_rig k;
        k.occupy(5, 1, 13, pc.kind);
        // Each draw gives 1 % 5 = 1, so five points go out one by one and the sixth attribute gets
        // 13 - 5 = 8.
        k.f.random_script({1, 1, 1, 1, 1});
        k.slot_run(vst::F_06064600, 5);
        EXPECT_EQ(k.f.get32(vst::ALLOC_RECORD), work(5));
        EXPECT_EQ(k.bonus(5), pc.bonus);
    }
}

// Slots are handled in order, and only kind 2 opens the screen. When it returns -1 for slot 4 the
// run stops: slot 0 is already committed, slot 4 is not, and slot 5 is never prepared.
TEST(VstartDistrib, AllSlots) {
    distrib_rig k;
    k.occupy(0, 1, 13, 1);
    k.occupy(4, 2, 6, 2);
    k.occupy(5, 3, 12, 1);
    k.f.random_script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The upper half shows that only the low 16 bits are tested; the routine's own result is the
    // full -1.
    k.screen_result = 0x1234FFFFu;  // -1 in the low 16 bits
    k.f.run(vst::F_06064668);
    EXPECT_EQ(k.f.c.r[0], 0xFFFFFFFFu);
    EXPECT_EQ(k.screens, std::vector<uint32_t>{4});
    EXPECT_EQ(k.f.draws(), 5);  // slot 5 was not reached
    EXPECT_EQ(k.f.get_bytes(committed(0), 36), k.f.get_bytes(work(0), 36));
    // All five draws are 0, so the sixth bonus, at 21 + 5 = 26, gets all 13 points.
    EXPECT_EQ(k.f.get8(committed(0) + 26), 13u);
    for (uint32_t s = 1; s < 6; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        std::vector<uint8_t> kept(36, 0x10 + s);
        // Byte 14 differs from the fill because `occupy` wrote the level there, not because of a
        // commit.
        if (s >= 4) kept[14] = s == 4 ? 6 : 12;
        EXPECT_EQ(k.f.get_bytes(committed(s), 36), kept);
    }
    // a normal end commits every occupied slot, the screen's slot too
    distrib_rig m;
    m.occupy(1, 1, 12, 0);
    m.occupy(2, 2, 6, 2);
    m.occupy(3, 0, 6, 7);
    m.screen_result = 0;
    m.f.run(vst::F_06064668);
    EXPECT_EQ(m.f.c.r[0], 0u);
    for (uint32_t s : {1u, 2u, 3u})
        EXPECT_EQ(m.f.get_bytes(committed(s), 36), m.f.get_bytes(work(s), 36)) << s;
    // 12 / 6 = 2 points for the first attribute, which shows that the spread was made before the
    // copy.
    EXPECT_EQ(m.f.get8(committed(1) + 21), 2u);
    EXPECT_EQ(m.f.get8(committed(3) + 21), 0xAAu);  // an unknown kind commits the record as it was
    // Slot 0 was never occupied, so its committed record must keep its fill.
    std::vector<uint8_t> kept(36, 0x10);
    EXPECT_EQ(m.f.get_bytes(committed(0), 36), kept);
}

}  // namespace
