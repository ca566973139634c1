// The character kinds' parameter-block setters and action setters, run from GAME.BIN's table under
// GAME.BIN's map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Offsets such as +86 or +136 are decimal bytes from this address, where the setters find the
// actor's record.
constexpr uint32_t A = GT_SCRATCH;  // the actor
// Entry addresses of the services the setters call. Run live, RESET puts 0xFFFF in +84 and 0 in
// +87 and +88, CLEAR_SPEEDS zeroes the six longwords +136 to +156, CARRY derives +212 from +136,
// and SPEND takes a cost in R5 off the points at +246, giving a nonzero low byte in R0 when it
// refuses.
constexpr uint32_t RESET = 0x0606C5F0, CLEAR_SPEEDS = 0x0606C612, CARRY = 0x0606C62E, SPEND = 0x0606D428,
                   FACING = 0x0606C66E, SOUND = 0x060082B4;
// A marker for the rows that end in FACING or SOUND: the setter has already jumped away, so R0
// belongs to the service and is not compared.
constexpr uint32_t ANY = 0xFFFFFFFF;  // R0 as the tail-called facing routine leaves it

// One expected field value. Speeds are signed 16.16 numbers held as raw bits: 0x40000 is 4.0,
// 0xFFFD0000 is -3.0 and 0x4000 is 0.25. The width is not stored here; EveryMember derives it from
// the offset.
struct write {
    uint16_t off;
    uint32_t value;
};
// What one setter must do. Rows are filled by position, so a new field belongs at the end with a
// default, and a row that needs a posture must also give a cost, even an unused 0.
struct member {
    uint32_t entry;
    // The order matters. CARRY comes before CLEAR_SPEEDS because it reads a speed the clear wipes,
    // and SPEND comes first because a refusal has to leave the actor as it was.
    std::vector<uint32_t> calls;  // in order, each with R4 = the actor
    // Expected in the bytes +86 and +263.
    uint8_t action, mode;
    // True when the setter also puts the actor on the floor, by copying the longword at +120 to
    // the height at +128.
    bool floor;
    std::vector<write> writes;  // longwords written after the posture byte (+180 a halfword)
    // R0 at the return. Where it is given, it equals the offset of the last listed write, or 272,
    // the posture byte, when the list is empty: writes to 136 and then 212 leave 212.
    uint32_t r0;
    // Compared with R5 at SPEND, but in rows that call SOUND it holds the sound's id, compared
    // with R4. Other rows ignore it.
    uint16_t cost = 0x20;  // of a paid setter
    uint8_t posture = 0;
};
// Rows that call CARRY list no write to +212, since a zero there would erase the speed just
// carried over. The row for action 225 calls RESET alone, so the actor keeps the speeds it had.
const member KIND3[] = {
    {0x0608404A, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x40000}, {212, 0}}, 212},
    {0x0608407C,
     {RESET, CLEAR_SPEEDS},
     24,
     21,
     false,
     {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}},
     152},
    {0x060840B6, {RESET, CLEAR_SPEEDS}, 184, 40, true, {{212, 0}}, 212},
    {0x060840EA, {RESET, CLEAR_SPEEDS}, 185, 2, true, {{212, 0}}, 212},
    {0x0608411E, {RESET, CLEAR_SPEEDS}, 54, 39, false, {}, 272},
    {0x06084146, {RESET, CLEAR_SPEEDS}, 164, 2, false, {}, 272},
    {0x06084198, {CARRY, RESET, CLEAR_SPEEDS}, 216, 26, false, {{140, 0xFFFA0000}, {152, 0x4000}}, 152},
    {0x060841D2, {CARRY, RESET, CLEAR_SPEEDS}, 217, 26, false, {{140, 0xFFF60000}, {152, 0x3800}}, 152},
    {0x0608420C, {CARRY, RESET, CLEAR_SPEEDS}, 220, 2, false, {}, 272},
    {0x0608423A, {RESET, CLEAR_SPEEDS}, 218, 27, false, {{136, 0x50000}, {212, 0}}, 212},
    {0x0608426C, {RESET, CLEAR_SPEEDS}, 219, 27, false, {{136, 0x50000}, {212, 0}}, 212},
    {0x0608429E, {RESET, CLEAR_SPEEDS}, 222, 29, false, {{136, 0x30000}, {140, 0x60000}, {212, 0}}, 212},
    {0x0608430C, {RESET, CLEAR_SPEEDS}, 223, 30, false, {{136, 0x80000}, {140, 0x80000}, {212, 0}}, 212},
    {0x06084342, {RESET}, 225, 5, false, {}, 272},
    {0x06084364, {SPEND, RESET, CLEAR_SPEEDS}, 226, 33, false, {}, 272},
};

const member KIND4[] = {
    {0x06085E1E, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x50000}, {212, 0}}, 212},
    {0x06085E50, {RESET, CLEAR_SPEEDS}, 24, 27, false, {{136, 0xFFFB0000}}, 136},
    {0x06085E7E, {RESET, CLEAR_SPEEDS}, 54, 26, false, {}, 272},
    {0x06085EA6, {RESET, CLEAR_SPEEDS}, 184, 2, true, {{212, 0}}, 212},
    {0x06085EDA, {CARRY, RESET, CLEAR_SPEEDS, FACING}, 163, 28, false, {}, ANY},
    {0x06085F0C, {CARRY, RESET, CLEAR_SPEEDS, FACING}, 160, 29, false, {}, ANY},
    {0x06085F6C, {CARRY, RESET, CLEAR_SPEEDS, FACING}, 161, 30, false, {}, ANY},
    {0x06085F9E, {RESET, CLEAR_SPEEDS, FACING}, 169, 31, false, {{212, 0}}, ANY, 0, 1},
    {0x06085FD0, {RESET}, 178, 32, false, {}, 272},
    {0x06085FF2, {RESET, CLEAR_SPEEDS}, 164, 2, false, {}, 272},
    {0x0608601A,
     {CARRY, RESET, CLEAR_SPEEDS},
     216,
     33,
     false,
     {{136, 0x40000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}},
     152},
    {0x06086060,
     {CARRY, RESET, CLEAR_SPEEDS},
     217,
     33,
     false,
     {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}},
     152},
    {0x060860DC, {RESET, CLEAR_SPEEDS}, 218, 2, false, {}, 272},
    {0x06086104,
     {RESET, CLEAR_SPEEDS},
     227,
     34,
     false,
     {{212, 0}, {180, 0}, {136, 0x40000}, {140, 0xFFFC0000}, {152, 0x2000}},
     152},
    {0x0608614C,
     {RESET, CLEAR_SPEEDS},
     227,
     34,
     false,
     {{212, 0}, {180, 0}, {136, 0x20000}, {140, 0xFFF80000}, {152, 0x3000}},
     152},
    {0x06086194, {SPEND, RESET, CLEAR_SPEEDS}, 220, 36, false, {{156, 0x800000}, {212, 0}}, 212, 256},
    {0x060861D4, {SPEND, RESET, CLEAR_SPEEDS}, 219, 37, false, {{212, 0}}, 212, 32},
    {0x06086240, {SPEND, RESET, CLEAR_SPEEDS}, 221, 38, false, {{156, 0x600000}, {212, 0}}, 212, 64},
    {0x06086280, {SPEND, RESET, CLEAR_SPEEDS}, 221, 39, false, {{156, 0x600000}, {212, 0}}, 212, 128},
    {0x060862C0, {SPEND, RESET, CLEAR_SPEEDS}, 222, 40, false, {{212, 0}}, 212, 192},
    {0x060862FA, {SPEND, RESET, CLEAR_SPEEDS}, 222, 41, false, {{212, 0}}, 212, 96},
};

// The last number in the two SOUND rows, 117 and 119, is the sound's id and not a cost.
const member KIND5[] = {
    {0x060898C6, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x40000}, {212, 0}}, 212},
    {0x060898F8,
     {RESET, CLEAR_SPEEDS},
     24,
     21,
     false,
     {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}},
     152},
    {0x06089932, {RESET, CLEAR_SPEEDS}, 184, 2, true, {{212, 0}}, 212},
    {0x06089966, {RESET, CLEAR_SPEEDS, SOUND}, 216, 26, false, {{156, 64}}, ANY, 117},
    {0x06089998,
     {RESET, CLEAR_SPEEDS, SOUND},
     217,
     27,
     false,
     {{182, 64}, {140, 0xFFFA0000}, {156, 0x8000}, {152, 0x8000}, {148, 0x8000}},
     ANY,
     119},
};

// The zeros listed for +136 and +148 under action 160 are the setter's own stores. They can be
// told from those of CLEAR_SPEEDS because EveryMember stubs that service, which would leave
// 0x77777777 there.
const member KIND6[] = {
    {0x0608A8F2, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x60000}, {212, 0}}, 212},
    {0x0608A924,
     {RESET, CLEAR_SPEEDS},
     24,
     21,
     false,
     {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x3000}},
     152},
    {0x0608A95E, {RESET, CLEAR_SPEEDS}, 184, 2, true, {{212, 0}}, 212},
    {0x0608A992, {RESET, CLEAR_SPEEDS}, 54, 26, false, {}, 272},
    {0x0608A9BA,
     {CARRY, RESET, CLEAR_SPEEDS},
     160,
     27,
     false,
     {{136, 0}, {140, 0xFFFB0000}, {148, 0}, {152, 0x4000}},
     152},
    {0x0608AA30,
     {RESET, CLEAR_SPEEDS, FACING},
     161,
     28,
     false,
     {{136, 0x80000}, {140, 0xFFFE0000}, {152, 0x1400}, {212, 0}},
     ANY},
    {0x0608AA72,
     {CARRY, RESET, CLEAR_SPEEDS, FACING},
     171,
     25,
     false,
     {{180, 4}, {136, 0x60000}, {148, 0xFFFFD000}},
     ANY,
     0,
     1},
    {0x0608AAB6,
     {CARRY, RESET, CLEAR_SPEEDS, FACING},
     169,
     25,
     false,
     {{180, 0}, {136, 0x80000}, {148, 0xFFFFD000}},
     ANY,
     0,
     1},
    {0x0608AAFA, {RESET}, 176, 29, false, {}, 272},
    {0x0608AB1C, {RESET}, 178, 30, false, {}, 272},
    {0x0608AB3E,
     {RESET, CLEAR_SPEEDS},
     216,
     27,
     false,
     {{136, 0x40000}, {140, 0xFFFB0000}, {152, 0x4000}, {212, 0}},
     212},
    {0x0608ABB8,
     {RESET, CLEAR_SPEEDS},
     217,
     27,
     false,
     {{136, 0x40000}, {140, 0xFFF80000}, {152, 0x3800}, {212, 0}},
     212},
    {0x0608ABF6, {RESET, CLEAR_SPEEDS}, 218, 31, false, {{212, 0}}, 212},
    {0x0608AC22, {RESET, CLEAR_SPEEDS}, 219, 32, false, {{136, 0x60000}, {212, 0}}, 212},
    {0x0608AC54, {RESET, CLEAR_SPEEDS}, 220, 33, false, {{136, 0x60000}, {212, 0}}, 212},
    {0x0608AC86,
     {RESET, CLEAR_SPEEDS},
     222,
     5,
     false,
     {{278, 3}, {136, 0x60000}, {140, 0xFFFB0000}, {152, 0x3000}, {212, 0}},
     212},
    {0x0608ACCA,
     {RESET, CLEAR_SPEEDS},
     223,
     5,
     false,
     {{278, 3}, {136, 0x40000}, {140, 0xFFF60000}, {152, 0x4000}, {212, 0}},
     212},
    {0x0608AD44, {RESET, CLEAR_SPEEDS}, 224, 34, false, {{136, 0x40000}, {140, 0x60000}, {212, 0}}, 212},
    {0x0608AD7C, {RESET, CLEAR_SPEEDS}, 225, 35, false, {{136, 0x20000}, {140, 0xA0000}, {212, 0}}, 212},
    {0x0608ADB4,
     {RESET, CLEAR_SPEEDS, SOUND},
     226,
     36,
     false,
     {{136, 0x60000}, {140, 0x60000}, {180, 0}, {212, 0}},
     ANY,
     136},
    {0x0608ADF2,
     {RESET, CLEAR_SPEEDS, SOUND},
     226,
     36,
     false,
     {{136, 0xA0000}, {140, 0x40000}, {180, 0}, {212, 0}},
     ANY,
     136},
    {0x0608AE32, {SPEND, RESET, CLEAR_SPEEDS}, 228, 37, false, {}, 272, 32},
    {0x0608AE94, {SPEND, RESET, CLEAR_SPEEDS}, 229, 38, false, {{180, 0}}, 180, 128},
    {0x0608AECE, {SPEND, RESET, CLEAR_SPEEDS}, 230, 39, false, {{180, 0}}, 180, 192},
    {0x0608AF08, {SPEND, RESET, CLEAR_SPEEDS}, 231, 40, false, {{180, 0}}, 180, 64},
};

// An actor in the middle of another move; the height lies above the floor.
void busy_actor(guest_fixture &f) {
    // A nonzero filler makes a store of 0 visible and shows which bytes were left alone.
    f.fill(A, A + 440, 0x77);
    // The floor at 80.0 and the height at 32.0 differ, so a copy from +120 to +128 can be seen.
    f.put32(A + 120, 0x00500000);
    f.put32(A + 128, 0x00200000);
    f.c.r[4] = A;
}

// Stubs of the services that record the order in which the setter writes its fields.
void record_services(guest_fixture &f) {
    for (uint32_t a : {RESET, CLEAR_SPEEDS, CARRY, FACING, SOUND}) f.stub(a);
    // A zero answer means paid, so the setter goes on to its field writes.
    f.stub_ret(SPEND, 0);
}

TEST(KindSetters, ParameterBlockOnlyPointerAndScale) {
    const std::pair<uint32_t, uint32_t> kinds[] = {{0x0608403C, 0x06093FCC},
                                                   {0x06085E10, 0x0609380C},
                                                   {0x060898B8, 0x0609384C},
                                                   {0x0608A8E4, 0x06093C8C}};
    for (auto &k : kinds) {
        SCOPED_TRACE(gt_hex(k.first));
        guest_fixture f(&game_module);
        busy_actor(f);
        f.run(k.first);
        EXPECT_EQ(gt_hex(f.get32(A + 208)), gt_hex(k.second));
        EXPECT_EQ(f.get16(A + 164), 0x0100u);
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_TRUE(f.calls.empty());
        // Besides the pointer and the halfword scale, no byte may change: these entries do not
        // touch the action, the mode or the speeds.
        f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
    }
}

std::vector<member> all_members() {
    std::vector<member> v(std::begin(KIND3), std::end(KIND3));
    v.insert(v.end(), std::begin(KIND4), std::end(KIND4));
    v.insert(v.end(), std::begin(KIND5), std::end(KIND5));
    v.insert(v.end(), std::begin(KIND6), std::end(KIND6));
    return v;
}

// Services are stubbed here, so what changes in the record is the setter's own work. The list
// order of the writes is not checked, only their final values.
TEST(KindSetters, EveryMember) {
    for (const member &m : all_members()) {
        SCOPED_TRACE(gt_hex(m.entry) + " action " + std::to_string(m.action));
        guest_fixture f(&game_module);
        busy_actor(f);
        record_services(f);
        f.run(m.entry);
        // A fatal check, because the loop below indexes both lists by the same count. A mismatch
        // ends the whole test, leaving the later members unrun.
        ASSERT_EQ(f.calls.size(), m.calls.size());
        for (size_t i = 0; i < m.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(m.calls[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(m.calls[i] == SOUND ? m.cost : A))
                << "the sound's id in R4";
            if (m.calls[i] == SPEND) {
                EXPECT_EQ(f.calls[i].r[5], m.cost);
            }
            if (m.calls[i] == SOUND) {
                // PR still holds the runner's return address, so the setter has restored it and
                // jumped; a call would have put an address inside the setter there.
                EXPECT_EQ(f.calls[i].pr, SH2_SENTINEL_PR) << "a tail jump";
            }
            if (m.calls[i] == FACING) {
                EXPECT_EQ(f.calls[i].pr, SH2_SENTINEL_PR) << "a tail jump";
            }
        }
        EXPECT_EQ(f.get8(A + 86), m.action);
        EXPECT_EQ(f.get8(A + 263), m.mode);
        EXPECT_EQ(f.get8(A + 272), m.posture);
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(m.floor ? 0x00500000u : 0x00200000u));
        // Ranges are exactly as wide as the stores. The neighbours +84, +87 and +88 stay out,
        // since they are written by RESET, which is a stub here.
        std::vector<ram_range> allowed{{A + 86, A + 87}, {A + 263, A + 264}, {A + 272, A + 273}};
        if (m.floor) allowed.push_back({A + 128, A + 132});
        for (const write &w : m.writes) {
            // +278 is a byte, +180 and +182 are halfwords and the rest are longwords. A row with a
            // new narrow field needs its offset added here, or the comparison would read the
            // filler next to it.
            uint32_t width = w.off == 278 ? 1 : w.off == 180 || w.off == 182 ? 2 : 4;
            uint32_t got = width == 1   ? f.get8(A + w.off)
                           : width == 2 ? f.get16(A + w.off)
                                        : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            allowed.push_back({A + w.off, A + w.off + width});
        }
        if (m.r0 != ANY) {
            EXPECT_EQ(f.c.r[0], m.r0);
        }
        f.expect_ram_only(allowed);
    }
}

// The services live: the reset and the clear leave only the listed speeds, the keep setter its own.
TEST(KindSetters, ResetAndSpeedsWithTheServicesLive) {
    for (const member &m : all_members()) {
        // Rows that begin with CARRY or SPEND depend on the speed or points already in the record,
        // and have their own tests below.
        if (m.calls.front() != RESET) continue;
        SCOPED_TRACE(gt_hex(m.entry));
        guest_fixture f(&game_module);
        busy_actor(f);
        // Six different values, so a speed that was kept can be told from one that was cleared or
        // moved to another offset.
        for (uint32_t k = 0; k < 6; ++k) f.put32(A + 136 + 4 * k, 0x11110000u + k);
        f.stub(SOUND);
        f.run(m.entry);
        EXPECT_EQ(f.get8(A + 87), 0u);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        EXPECT_EQ(f.get8(A + 88), 0u);
        EXPECT_EQ(f.get8(A + 283), 0x77u);
        // A single call means RESET without CLEAR_SPEEDS, so the old speeds must survive.
        bool keep = m.calls.size() == 1;
        for (uint32_t k = 0; k < 6; ++k) {
            // Start from the kept or cleared value, then let a listed write override it. For the
            // third kind's action 23, +136 ends as 0x40000 and the other five as 0.
            uint32_t off = 136 + 4 * k, want = keep ? 0x11110000u + k : 0;
            for (const write &w : m.writes)
                if (w.off == off) want = w.value;
            EXPECT_EQ(gt_hex(f.get32(A + off)), gt_hex(want)) << "+" << off;
        }
    }
}

TEST(KindSetters, PaidActionRefusedChangesNothing) {
    struct {
        const char *name;
        uint32_t r0;
    } rows[] = {{"refused", 1},
                {"refused, only the low byte counts", 0x00000101},
                {"paid, high bits ignored", 0x100}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        busy_actor(f);
        for (uint32_t a : {RESET, CLEAR_SPEEDS}) f.stub(a);
        f.stub_ret(SPEND, r.r0);
        f.run(0x06084364);
        // The setter tests only the low byte of the answer: 0x101 refuses, while 0x100 counts as
        // zero and pays.
        bool paid = (r.r0 & 0xFF) == 0;
        EXPECT_EQ(f.calls.size(), paid ? 3u : 1u);
        EXPECT_EQ(f.get8(A + 86), paid ? 226u : 0x77u);
        if (!paid) {
            // On refusal the caller gets the answer cut to its low byte, so 0x101 comes back as 1.
            EXPECT_EQ(f.c.r[0], r.r0 & 0xFFu);
            f.expect_ram_only(std::vector<ram_range>{});
        }
    }
}

TEST(KindSetters, CarriedSpeedTakenBeforeTheClear) {
    guest_fixture f(&game_module);
    busy_actor(f);
    // Stands in for the absolute-value helper, with argument and result as signed longwords.
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(A + 212, 0);
    f.put32(A + 136, 0x30000);
    f.put8(A + 187, 1);
    f.run(0x06084198);
    // With +187 at 1, the 3.0 in +136 arrives in +212 as -3.0. Had the clear run first, there
    // would have been only 0 to carry.
    EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(0xFFFD0000u));
    EXPECT_EQ(f.get32(A + 136), 0u);
}

// The sixth kind's paid setters with the live spend: refused while +246 is not above half the cost
// (nothing changes, R0 = 1), otherwise the points may go negative.
TEST(KindSetters, SixthKindSpendWithTheLiveService) {
    struct {
        uint32_t entry;
        int16_t points, after;
        bool paid;
    } rows[] = {
        {0x0608AECE, 100, -92, true}, {0x0608AECE, 96, 96, false}, {0x0608AE32, 17, -15, true},
        {0x0608AE32, 16, 16, false},  {0x0608AF08, -1, -1, false}, {0x0608AE94, 65, -63, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " points " + std::to_string(r.points));
        guest_fixture f(&game_module);
        busy_actor(f);
        f.put16(A + 246, (uint16_t)r.points);
        f.stub(0x0606D4E8);
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Remainder of R1 by R0, with a zero divisor answered by 0 so that the host does not
        // divide by zero.
        f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The scripted draw is 0, whose remainder is 0 for whatever divisor the service uses.
        f.random_script({0});
        f.run(r.entry);
        EXPECT_EQ((int16_t)f.get16(A + 246), r.after);
        if (r.paid) {
            EXPECT_NE(f.get8(A + 86), 0x77u);
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        } else {
            EXPECT_EQ(f.c.r[0], 1u);
            f.expect_ram_only(std::vector<ram_range>{});
        }
    }
}

}  // namespace
