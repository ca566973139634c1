// The character kinds' parameter-block setters and action setters, run from GAME.BIN's table under
// GAME.BIN's map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;  // the actor
constexpr uint32_t RESET = 0x0606C5F0, CLEAR_SPEEDS = 0x0606C612, CARRY = 0x0606C62E, SPEND = 0x0606D428,
                   FACING = 0x0606C66E, SOUND = 0x060082B4;
constexpr uint32_t ANY = 0xFFFFFFFF;  // R0 as the tail-called facing routine leaves it

struct write {
    uint16_t off;
    uint32_t value;
};
struct member {
    uint32_t entry;
    std::vector<uint32_t> calls;  // in order, each with R4 = the actor
    uint8_t action, mode;
    bool floor;
    std::vector<write> writes;  // longwords written after the posture byte (+180 a halfword)
    uint32_t r0;
    uint16_t cost = 0x20;       // of a paid setter
    uint8_t posture = 0;
};
const member KIND3[] = {
        {0x0608404A, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x40000}, {212, 0}}, 212},
        {0x0608407C, {RESET, CLEAR_SPEEDS}, 24, 21, false, {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}}, 152},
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
        {0x0608601A, {CARRY, RESET, CLEAR_SPEEDS}, 216, 33, false,
         {{136, 0x40000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}}, 152},
        {0x06086060, {CARRY, RESET, CLEAR_SPEEDS}, 217, 33, false,
         {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}}, 152},
        {0x060860DC, {RESET, CLEAR_SPEEDS}, 218, 2, false, {}, 272},
        {0x06086104, {RESET, CLEAR_SPEEDS}, 227, 34, false, {{212, 0}, {180, 0}, {136, 0x40000}, {140, 0xFFFC0000}, {152, 0x2000}}, 152},
        {0x0608614C, {RESET, CLEAR_SPEEDS}, 227, 34, false, {{212, 0}, {180, 0}, {136, 0x20000}, {140, 0xFFF80000}, {152, 0x3000}}, 152},
        {0x06086194, {SPEND, RESET, CLEAR_SPEEDS}, 220, 36, false, {{156, 0x800000}, {212, 0}}, 212, 256},
        {0x060861D4, {SPEND, RESET, CLEAR_SPEEDS}, 219, 37, false, {{212, 0}}, 212, 32},
        {0x06086240, {SPEND, RESET, CLEAR_SPEEDS}, 221, 38, false, {{156, 0x600000}, {212, 0}}, 212, 64},
        {0x06086280, {SPEND, RESET, CLEAR_SPEEDS}, 221, 39, false, {{156, 0x600000}, {212, 0}}, 212, 128},
        {0x060862C0, {SPEND, RESET, CLEAR_SPEEDS}, 222, 40, false, {{212, 0}}, 212, 192},
        {0x060862FA, {SPEND, RESET, CLEAR_SPEEDS}, 222, 41, false, {{212, 0}}, 212, 96},
};

const member KIND5[] = {
        {0x060898C6, {RESET, CLEAR_SPEEDS}, 23, 19, false, {{136, 0x40000}, {212, 0}}, 212},
        {0x060898F8, {RESET, CLEAR_SPEEDS}, 24, 21, false, {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}}, 152},
        {0x06089932, {RESET, CLEAR_SPEEDS}, 184, 2, true, {{212, 0}}, 212},
        {0x06089966, {RESET, CLEAR_SPEEDS, SOUND}, 216, 26, false, {{156, 64}}, ANY, 117},
        {0x06089998, {RESET, CLEAR_SPEEDS, SOUND}, 217, 27, false,
         {{182, 64}, {140, 0xFFFA0000}, {156, 0x8000}, {152, 0x8000}, {148, 0x8000}}, ANY, 119},
};

// An actor in the middle of another move; the height lies above the floor.
void busy_actor(guest_fixture &f) {
    f.fill(A, A + 440, 0x77);
    f.put32(A + 120, 0x00500000);
    f.put32(A + 128, 0x00200000);
    f.c.r[4] = A;
}

// Stubs of the services that record the order in which the setter writes its fields.
void record_services(guest_fixture &f) {
    for (uint32_t a : {RESET, CLEAR_SPEEDS, CARRY, FACING, SOUND}) f.stub(a);
    f.stub_ret(SPEND, 0);
}

TEST(KindSetters, ParameterBlockOnlyPointerAndScale) {
    const std::pair<uint32_t, uint32_t> kinds[] = {{0x0608403C, 0x06093FCC}, {0x06085E10, 0x0609380C}, {0x060898B8, 0x0609384C}};
    for (auto &k : kinds) {
        SCOPED_TRACE(gt_hex(k.first));
        guest_fixture f(&game_module);
        busy_actor(f);
        f.run(k.first);
        EXPECT_EQ(gt_hex(f.get32(A + 208)), gt_hex(k.second));
        EXPECT_EQ(f.get16(A + 164), 0x0100u);
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
    }
}

std::vector<member> all_members() {
    std::vector<member> v(std::begin(KIND3), std::end(KIND3));
    v.insert(v.end(), std::begin(KIND4), std::end(KIND4));
    v.insert(v.end(), std::begin(KIND5), std::end(KIND5));
    return v;
}

TEST(KindSetters, EveryMember) {
    for (const member &m : all_members()) {
        SCOPED_TRACE(gt_hex(m.entry) + " action " + std::to_string(m.action));
        guest_fixture f(&game_module);
        busy_actor(f);
        record_services(f);
        f.run(m.entry);
        ASSERT_EQ(f.calls.size(), m.calls.size());
        for (size_t i = 0; i < m.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(m.calls[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(m.calls[i] == SOUND ? m.cost : A)) << "the sound's id in R4";
            if (m.calls[i] == SPEND) { EXPECT_EQ(f.calls[i].r[5], m.cost); }
            if (m.calls[i] == SOUND) { EXPECT_EQ(f.calls[i].pr, SH2_SENTINEL_PR) << "a tail jump"; }
            if (m.calls[i] == FACING) { EXPECT_EQ(f.calls[i].pr, SH2_SENTINEL_PR) << "a tail jump"; }
        }
        EXPECT_EQ(f.get8(A + 86), m.action);
        EXPECT_EQ(f.get8(A + 263), m.mode);
        EXPECT_EQ(f.get8(A + 272), m.posture);
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(m.floor ? 0x00500000u : 0x00200000u));
        std::vector<ram_range> allowed{{A + 86, A + 87}, {A + 263, A + 264}, {A + 272, A + 273}};
        if (m.floor) allowed.push_back({A + 128, A + 132});
        for (const write &w : m.writes) {
            uint32_t width = w.off == 180 || w.off == 182 ? 2 : 4;
            EXPECT_EQ(gt_hex(width == 2 ? f.get16(A + w.off) : f.get32(A + w.off)), gt_hex(w.value)) << "+" << w.off;
            allowed.push_back({A + w.off, A + w.off + width});
        }
        if (m.r0 != ANY) { EXPECT_EQ(f.c.r[0], m.r0); }
        f.expect_ram_only(allowed);
    }
}

// The services live: the reset and the clear leave only the listed speeds, the keep setter its own.
TEST(KindSetters, ResetAndSpeedsWithTheServicesLive) {
    for (const member &m : all_members()) {
        if (m.calls.front() != RESET) continue;
        SCOPED_TRACE(gt_hex(m.entry));
        guest_fixture f(&game_module);
        busy_actor(f);
        for (uint32_t k = 0; k < 6; ++k) f.put32(A + 136 + 4 * k, 0x11110000u + k);
        f.stub(SOUND);
        f.run(m.entry);
        EXPECT_EQ(f.get8(A + 87), 0u);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        EXPECT_EQ(f.get8(A + 88), 0u);
        EXPECT_EQ(f.get8(A + 283), 0x77u);
        bool keep = m.calls.size() == 1;
        for (uint32_t k = 0; k < 6; ++k) {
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
    } rows[] = {{"refused", 1}, {"refused, only the low byte counts", 0x00000101}, {"paid, high bits ignored", 0x100}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        busy_actor(f);
        for (uint32_t a : {RESET, CLEAR_SPEEDS}) f.stub(a);
        f.stub_ret(SPEND, r.r0);
        f.run(0x06084364);
        bool paid = (r.r0 & 0xFF) == 0;
        EXPECT_EQ(f.calls.size(), paid ? 3u : 1u);
        EXPECT_EQ(f.get8(A + 86), paid ? 226u : 0x77u);
        if (!paid) {
            EXPECT_EQ(f.c.r[0], r.r0 & 0xFFu);
            f.expect_ram_only(std::vector<ram_range>{});
        }
    }
}

TEST(KindSetters, CarriedSpeedTakenBeforeTheClear) {
    guest_fixture f(&game_module);
    busy_actor(f);
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(A + 212, 0);
    f.put32(A + 136, 0x30000);
    f.put8(A + 187, 1);
    f.run(0x06084198);
    EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(0xFFFD0000u));
    EXPECT_EQ(f.get32(A + 136), 0u);
}

}  // namespace
